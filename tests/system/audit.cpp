#include "system/audit.h"

#include "support/test_database.h"

#include <map>

namespace tamvo::test {
namespace {

/// Each gives warehouse, goods and quantity, which is negative for an issue.
constexpr std::array Moves{
    "SELECT CGSHD_HWCKNO, CGSHD_HWBMNO, CGSHDQTY * (3 - 2 * CGSHDHTYPE) FROM CGSHDREC JOIN CGSHDHREC ON CGSHDHNO = "
    "CGSHD_CGSHDHNO",
    "SELECT XSFHD_HWCKNO, XSFHD_HWBMNO, XSFHDQTY * (2 * XSFHDHTYPE - 3) FROM XSFHDREC JOIN XSFHDHREC ON XSFHDHNO = "
    "XSFHD_XSFHDHNO",
    "SELECT KCDBD_FROMHWCKNO, KCDBD_HWBMNO, -KCDBDQTY FROM KCDBDREC",
    "SELECT KCDBD_TOHWCKNO, KCDBD_HWBMNO, KCDBDQTY FROM KCDBDREC",
    "SELECT KCPDDH_HWCKNO, KCPDD_HWBMNO, KCPDDADJQTY FROM KCPDDREC JOIN KCPDDHREC ON KCPDDHNO = KCPDD_KCPDDHNO",
    "SELECT KCBFDH_HWCKNO, KCBFD_HWBMNO, -KCBFDQTY FROM KCBFDREC JOIN KCBFDHREC ON KCBFDHNO = KCBFD_KCBFDHNO",
};

qint64 Millionths(const QString& quantity)
{
    return qRound64(quantity.toDouble() * 1e6);
}

QStringList HalfDocuments()
{
    QStringList findings;
    for (const char* family : {"XSSOD", "XSFHD", "CGPOD", "CGSHD", "KCDBD", "KCPDD", "KCBFD"}) {
        const QString headers = QString("SELECT %1HNO FROM %1HREC").arg(family);
        const QString lines = QString("SELECT %1_%1HNO FROM %1REC").arg(family);
        for (const QStringList& row : Sql(headers + " EXCEPT " + lines))
            findings << QString("%1 header %2 has no lines").arg(family, row[0]);
        for (const QStringList& row : Sql(lines + " EXCEPT " + headers))
            findings << QString("%1 header %2 has only lines").arg(family, row[0]);
    }
    return findings;
}

QStringList UnexplainedStock()
{
    struct Figures {
        qint64 received = 0;
        qint64 issued = 0;
        qint64 balance = 0;
    };
    std::map<QStringList, Figures> unexplained;
    for (const QStringList& row : Sql("SELECT HWKC_HWCKNO, HWKC_HWBMNO, HWKCIQTY, HWKCOQTY, HWKCQTY FROM HWKCREC"))
        unexplained[row.first(2)] = {Millionths(row[2]), Millionths(row[3]), Millionths(row[4])};

    for (const char* query : Moves) {
        for (const QStringList& row : Sql(query)) {
            Figures& figures = unexplained[row.first(2)];
            const qint64 quantity = Millionths(row[2]);
            (quantity > 0 ? figures.received : figures.issued) -= std::abs(quantity);
            figures.balance -= quantity;
        }
    }

    QStringList findings;
    for (const auto& [place, figures] : unexplained) {
        if (figures.received != 0 || figures.issued != 0 || figures.balance != 0) {
            findings << QString(
                            "warehouse %1, goods %2: received, issued and balance are off by %3, %4 and %5 millionths")
                            .arg(place[0], place[1])
                            .arg(figures.received)
                            .arg(figures.issued)
                            .arg(figures.balance);
        }
    }
    return findings;
}

} // namespace

QStringList Audit()
{
    return HalfDocuments() + UnexplainedStock();
}

} // namespace tamvo::test
