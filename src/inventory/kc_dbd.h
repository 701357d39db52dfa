/*
 * Declares the stock transfer note as a header with lines, and a collection for each. A line holds
 * two warehouse references, chosen separately by name, beside its goods and quantity. The header
 * holds the document number and date, and reaches its lines through KcDbds().
 */
#pragma once

#include "basicdata/hw_ck.h"
#include "documents/document_line.h"

namespace tamvo {

// The line refers to its header, which can be defined only after the line collection that its base
// class takes.
class KcDbdh;

/// 库存调拨单: a line of a stock transfer note. Source and target may be the same warehouse.
class KcDbd final : public DocumentLine {
public:
    int KcDbdId() const { return Id(); }
    int KcDbdKey() const { return Key(); }
    tamvo::KcDbdh& KcDbdh() const;
    // The record behind the reference; SourceName and TargetName give its label instead.
    const HwCk& FromHwCk() const { return mFrom.Get(); }
    const HwCk& ToHwCk() const { return mTo.Get(); }
    const QString& SourceName() const { return mFrom.Label(); }
    const QString& TargetName() const { return mTo.Label(); }
    double KcDbdQty() const { return mQty; }
    const QString& KcDbdBz() const { return mBz; }
    const QString& KcDbdSysDat() const { return mStamp.date; }
    const QString& KcDbdSysTime() const { return mStamp.time; }

    void SetKcDbdId(int state) { SetId(state); }
    void SetKcDbdKey(int key) { SetKey(key); }
    void SetKcDbdh(tamvo::KcDbdh& header);
    void SetKcDbd_HwBmCode(const QString& code) { ChooseGoods(code); }
    void SetKcDbd_FromHwCkMc(const QString& name);
    void SetKcDbd_ToHwCkMc(const QString& name);
    // Zero is refused too, going by the message, unlike on a scrap line.
    void SetKcDbdQty(double qty) { SetPositiveQty(qty, "数量必须大于零！"); }
    void SetKcDbdBz(const QString& remark) { mBz = remark; }

private:
    Calls CallTexts() const override;
    void Read(FieldReader& row) override;
    Values Inputs() const override;

    // Two references to the same class, told apart only by their place in Read and Inputs: source
    // first, target second.
    Reference<HwCk> mFrom;
    Reference<HwCk> mTo;
};

// Query is private here, so it is reached through the base class, which supplies the header's
// number.
class KcDbds : public CollectionOf<KcDbd, LineCollection> {
    QString Query(const QString& headerNo) const override;
};

/// The header of a stock transfer note.
class KcDbdh final : public HeaderOf<tamvo::KcDbds> {
public:
    int KcDbdhId() const { return Id(); }
    int KcDbdhKey() const { return Key(); }
    // The unchecked cast holds as long as Lines() is the collection named in HeaderOf.
    tamvo::KcDbds& KcDbds() { return static_cast<tamvo::KcDbds&>(Lines()); }
    const QString& KcDbdhDocno() const { return mDocno; }
    const QString& KcDbdhDat() const { return mDat; }
    const QString& KcDbdhSysDat() const { return mStamp.date; }
    const QString& KcDbdhSysTime() const { return mStamp.time; }
    double KcDbdhNo() const { return No(); }

    void SetKcDbdhKey(int key) { SetKey(key); }
    void SetKcDbdhDocno(const QString& docno);
    void SetKcDbdhDat(const QString& date);
    int Requery(const QString& docno, double no = 0) override;

private:
    Calls CallTexts() const override;
    // Follows the first columns of SelectHeaders, which both Requery and Fillbydb use, so a change
    // to that order has to be made here as well.
    void Read(FieldReader& row) override { row >> mDocno >> mDat >> mStamp; }
    // The stamp is read but not handed back: document number and date are the values that a save
    // takes from here.
    Values Inputs() const override { return {mDocno, mDat}; }
};

class KcDbdhs : public CollectionOf<KcDbdh> {
public:
    // The condition is given without its WHERE, which Fillbydb supplies. The headers come sorted
    // by document number.
    void Fillbydb(const QString& vWhereStr = {});
};

} // namespace tamvo
