/*
 * Adds up the documents and compares them with the stored stock. HalfDocuments looks in both
 * directions for headers and lines without their counterpart; UnexplainedStock takes the stored
 * figures and subtracts every movement, so that whatever remains is a finding. Both read through
 * the session, which must be open, and an empty list means that neither found anything.
 */
#include "system/audit.h"

#include "db/rows.h"
#include "session/session.h"
#include "support/test_database.h"

#include <QString>

#include <array>
#include <cmath>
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

/// Read as a number: its text would keep only fifteen digits.
qint64 Millionths(const Rows& rows, int position)
{
    // Whole millionths make the sums exact, so the rest can be compared with zero: 2.5 becomes
    // 2500000.
    return std::llround(static_cast<long double>(rows.Field(position).Number()) * 1'000'000);
}

// Serves both as the key that brings stock and movements together and as the text of the finding,
// so every query must give warehouse and goods first.
QString Place(const Rows& rows)
{
    return QString("warehouse %1, goods %2").arg(rows.Field(0).Text(), rows.Field(1).Text());
}

QStringList HalfDocuments()
{
    QStringList findings;
    for (const char* family : {"XSSOD", "XSFHD", "CGPOD", "CGSHD", "KCDBD", "KCPDD", "KCBFD"}) {
        const QString headers = QString("SELECT %1HNO FROM %1HREC").arg(family);
        const QString lines = QString("SELECT %1_%1HNO FROM %1REC").arg(family);
        // EXCEPT also removes duplicates, so a missing header is reported once however many lines
        // name it.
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
    std::map<QString, Figures> unexplained;
    for (Rows rows = JxcDb::gConn->Execute("SELECT HWKC_HWCKNO, HWKC_HWBMNO, HWKCIQTY, HWKCOQTY, HWKCQTY FROM HWKCREC");
         !rows.Eof(); rows.MoveNext())
        unexplained[Place(rows)] = {Millionths(rows, 2), Millionths(rows, 3), Millionths(rows, 4)};

    // In the queries, 3 - 2 * type is 1 for type 1 and -1 for type 2, and 2 * type - 3 is the
    // reverse. A transfer counts twice, out of one warehouse and into the other.
    for (const char* query : Moves) {
        for (Rows rows = JxcDb::gConn->Execute(query); !rows.Eof(); rows.MoveNext()) {
            // A place without a stock row starts from zeros here, so its movements remain as
            // negative figures and are reported.
            Figures& figures = unexplained[Place(rows)];
            // Stock of 10, 3 and 7 with movements 10 and -3 ends at 0, 0 and 0, since the balance
            // goes from 7 to -3 and back to 0.
            const qint64 quantity = Millionths(rows, 2);
            (quantity > 0 ? figures.received : figures.issued) -= std::abs(quantity);
            figures.balance -= quantity;
        }
    }

    QStringList findings;
    for (const auto& [place, figures] : unexplained) {
        if (figures.received != 0 || figures.issued != 0 || figures.balance != 0) {
            // A positive figure means that the stock shows more than the documents explain, a
            // negative one less.
            findings << QString("%1: received, issued and balance are off by %2, %3 and %4 millionths")
                            .arg(place)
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
