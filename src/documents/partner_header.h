#pragma once

#include "basicdata/kh.h"
#include "documents/document_header.h"
#include "records/reference.h"

namespace tamvo {

/// The header of a sales or purchase document. Any partner's code is accepted, whatever the partner's kind.
class PartnerHeader : public DocumentHeader {
public:
    const tamvo::Kh& Kh() const { return mPartner.Get(); }
    /// The partner's code without loading the partner, so that a list costs one query however long it is.
    const QString& PartnerCode() const { return mPartner.Label(); }

    Undo Checkpoint() override { return Remember(mDocno, mDat, mPartner); }

protected:
    void Read(FieldReader& row) override { row >> mDocno >> mDat >> mPartner >> mStamp; }
    Values Inputs() const override { return {mDocno, mDat, mPartner.No()}; }

    Reference<tamvo::Kh> mPartner;
};

/// The header of a delivery or a receipt (kind 1) or of its return (kind 2). Only the insert writes the kind.
class ShipmentHeader : public PartnerHeader {
protected:
    void Read(FieldReader& row) override { PartnerHeader::Read(row >> mType); }
    Values FixedInputs() const override { return {mType}; }

    int mType = 0;
};

} // namespace tamvo
