/*
 * Fills databases with made-up records by computing each row from its number N, so that every run
 * writes the same data. The statements run inside the database, over a generated series of
 * numbers, and each writer commits once at its end. Order matters: lines refer to notes, goods and
 * warehouses by number, and stock is summed from the lines. The formats are shared with GoodsCode
 * and its siblings, so a caller can name a stored record from its number alone.
 */
#include "firm.h"

#include "db/connection.h"
#include "db/embedded_database.h"
#include "db/transaction.h"
#include "db/value.h"

namespace tamvo::bench {
namespace {

// SQLite's printf reads these as Qt's does.
constexpr const char* GoodsFormat = "HW%06d";
constexpr const char* WarehouseFormat = "%d号仓库";
// The width is a minimum: customer 42 is KH00042, and customer 100000 is KH100000.
constexpr const char* CustomerFormat = "KH%05d";
constexpr const char* NoteFormat = "FH-%08d";

/// Runs a statement that reads the numbers N from 1 to `count` in the table NUMBERS.
void ForNumbers(Connection& database, int count, const QString& statement, const Values& parameters)
{
    // LIMIT is what ends the recursion: a count of 3 yields 1, 2 and 3. Only this prefix goes
    // through arg, so percent signs in the statement stay as they are.
    const QString numbers = "WITH RECURSIVE NUMBERS(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM NUMBERS LIMIT %1) ";
    database.Execute(numbers.arg(count) + statement, parameters);
}

} // namespace

void Firm::WriteDatabase(const QString& path) const
{
    const auto database = OpenEmbeddedDatabase(path);
    // A negative size counts KiB instead of pages, so this allows about 390 MiB of cache, for this
    // connection only.
    database->Execute("PRAGMA cache_size = -400000");
    Transaction transaction(*database);

    ForNumbers(*database, goods, R"(
        INSERT INTO HWBMREC (HWBMCODE, HWBMMC, HWBMDW)
        SELECT printf(?, N), printf('不锈钢六角螺栓 M%d×%d', 3 + N % 28, 10 + N % 191), '个' FROM NUMBERS)",
               {GoodsFormat});
    ForNumbers(*database, warehouses, "INSERT INTO HWCKREC (HWCKMC) SELECT printf(?, N) FROM NUMBERS",
               {WarehouseFormat});
    ForNumbers(*database, customers, R"(
        INSERT INTO KHREC (KHTYPE, KHCODE, KHMC)
        SELECT 1, printf(?, N), printf('第%d机械制造有限公司', N) FROM NUMBERS)",
               {CustomerFormat});
    // The lines join on XSFHDHNO = NOTE, so these notes must be the first rows of their table,
    // numbered from 1. Sixty notes share a day: note 125 falls on 2020-01-03, at 12125 seconds
    // past midnight, 03:22:05. With 100,000 customers it goes to 1 + 989875 % 100000, customer
    // 89876.
    ForNumbers(*database, notes, R"(
        INSERT INTO XSFHDHREC (XSFHDHTYPE, XSFHDHDOCNO, XSFHDHDAT, XSFHDH_KHNO, XSFHDHSYSDAT, XSFHDHSYSTIME)
        SELECT 1, printf(?, N), DAY, 1 + N * 7919 % ?, DAY, time(N * 97, 'unixepoch')
        FROM (SELECT N, date('2020-01-01', (N / 60) || ' days') AS DAY FROM NUMBERS))",
               {NoteFormat, customers});
    // Striding by a prime scatters the lines over the stock rows and reaches every one of them.
    ForNumbers(*database, (notes - 1) * LinesPerNote + linesOfLastNote, R"(
        INSERT INTO XSFHDREC (XSFHD_XSFHDHNO, XSFHD_XSSODNO, XSFHD_HWBMNO, XSFHD_HWCKNO, XSFHDQTY, XSFHDPRICE,
                              XSFHDAMT, XSFHDBZ, XSFHDSYSDAT, XSFHDSYSTIME)
        SELECT NOTE, 0, 1 + PLACE / WAREHOUSES, 1 + PLACE % WAREHOUSES, QTY, PRICE,
               QTY * PRICE, IIF(N % 4, '', '客户自提'), XSFHDHSYSDAT, XSFHDHSYSTIME
        FROM (SELECT N, MIN(1 + (N - 1) / ?, ?) AS NOTE, N * 7919 % ? AS PLACE, ? AS WAREHOUSES,
                     1 + N % 397 / 4.0 AS QTY, 1 + N % 9973 / 100.0 AS PRICE FROM NUMBERS)
        CROSS JOIN XSFHDHREC ON XSFHDHNO = NOTE)",
               {LinesPerNote, notes, StockRows(), warehouses});
    // The other windows' documents only list, so they have no lines. A customer stands in for a supplier.
    const auto writeHeaders = [&](const QString& prefix, const QString& kind, const QString& reference, int count) {
        // An empty kind or reference leaves its column out of the statement, and its value with
        // it, so both lists stay equally long. For CGSHD, "1" and "KHNO" this gives CGSHDHTYPE and
        // CGSHDH_KHNO.
        const QString type = kind.isEmpty() ? QString() : prefix + "HTYPE, ";
        const QString column = reference.isEmpty() ? QString() : ", " + prefix + "H_" + reference;
        const QString value = reference.isEmpty() ? QString() : ", 1 + N % " + QString::number(count);
        ForNumbers(*database, notes,
                   "INSERT INTO " + prefix + "HREC (" + type + prefix + "HDOCNO, " + prefix + "HDAT, " + prefix +
                       "HSYSDAT, " + prefix + "HSYSTIME" + column + ") SELECT " + (kind.isEmpty() ? "" : kind + ", ") +
                       "printf(?, N), '2024-01-01', '2024-01-01', '08:00:00'" + value + " FROM NUMBERS",
                   {prefix + "-" + (kind.isEmpty() ? "0" : kind) + "-%08d"});
    };
    writeHeaders("XSSOD", "", "KHNO", customers);
    // These share a table with the delivery notes and so must come after them, or the lines would
    // join the wrong headers.
    writeHeaders("XSFHD", "2", "KHNO", customers);
    writeHeaders("CGPOD", "", "KHNO", customers);
    writeHeaders("CGSHD", "1", "KHNO", customers);
    writeHeaders("CGSHD", "2", "KHNO", customers);
    writeHeaders("KCDBD", "", "", 0);
    writeHeaders("KCPDD", "", "HWCKNO", warehouses);
    writeHeaders("KCBFD", "", "HWCKNO", warehouses);
    // Makes one row for each pair of warehouse and goods that has lines, so the lines must cover
    // all StockRows() pairs for the desk's stock check to hold. Deliveries of 1.25 and 3.5 give
    // 4.75 out and a stock of -4.75.
    database->Execute(R"(
        INSERT INTO HWKCREC (HWKC_HWCKNO, HWKC_HWBMNO, HWKCOQTY, HWKCQTY)
        SELECT XSFHD_HWCKNO, XSFHD_HWBMNO, SUM(XSFHDQTY), -SUM(XSFHDQTY) FROM XSFHDREC GROUP BY 1, 2)");
    transaction.Commit();
}

void Firm::WriteServerDatabase(Connection& server) const
{
    // One statement a table, on the server itself, past the procedures, with the embedded file's figures: the same
    // rows in the same order, so that they get the same identities. Like printf's, the numbers are padded with zeros
    // to their width and not cut to it.
    const auto forNumbers = [&](qint64 count, QString statement) {
        // The bigint start makes N 64 bits wide. Otherwise N * 7919 would overflow 32 bits from N
        // = 271181 on, and a large firm has about a million lines.
        server.Execute(statement.replace("NUMBERS", QString("generate_series(1::bigint, %1) N").arg(count)));
    };
    Transaction transaction(server);
    forNumbers(goods, R"(
        INSERT INTO HWBMREC (HWBMCODE, HWBMMC, HWBMDW)
        SELECT 'HW' || repeat('0', 6 - length(N::text)) || N,
               '不锈钢六角螺栓 M' || (3 + N % 28) || '×' || (10 + N % 191), '个' FROM NUMBERS)");
    forNumbers(warehouses, "INSERT INTO HWCKREC (HWCKMC) SELECT N || '号仓库' FROM NUMBERS");
    forNumbers(customers, R"(
        INSERT INTO KHREC (KHTYPE, KHCODE, KHMC)
        SELECT 1, 'KH' || repeat('0', 5 - length(N::text)) || N, '第' || N || '机械制造有限公司' FROM NUMBERS)");
    // Only a percent sign directly before a digit is a marker for arg, so the space after each
    // modulo sign must stay. The time wraps at midnight: note 891 is 86427 seconds on, 00:00:27.
    forNumbers(notes, QString(R"(
        INSERT INTO XSFHDHREC (XSFHDHTYPE, XSFHDHDOCNO, XSFHDHDAT, XSFHDH_KHNO, XSFHDHSYSDAT, XSFHDHSYSTIME)
        SELECT 1, 'FH-' || repeat('0', 8 - length(N::text)) || N, DAY, 1 + N * 7919 % %1, DAY,
               to_char(TIMESTAMP 'epoch' + N * 97 * INTERVAL '1 second', 'HH24:MI:SS')
        FROM (SELECT N, to_char(DATE '2020-01-01' + CAST(N / 60 AS integer), 'YYYY-MM-DD') AS DAY FROM NUMBERS) DAYS)")
                          .arg(customers));
    forNumbers(static_cast<qint64>(notes - 1) * LinesPerNote + linesOfLastNote, QString(R"(
        INSERT INTO XSFHDREC (XSFHD_XSFHDHNO, XSFHD_XSSODNO, XSFHD_HWBMNO, XSFHD_HWCKNO, XSFHDQTY, XSFHDPRICE,
                              XSFHDAMT, XSFHDBZ, XSFHDSYSDAT, XSFHDSYSTIME)
        SELECT NOTE, 0, 1 + PLACE / %1, 1 + PLACE % %1, QTY, PRICE, QTY * PRICE,
               CASE WHEN N % 4 = 0 THEN '客户自提' ELSE '' END, XSFHDHSYSDAT, XSFHDHSYSTIME
        FROM (SELECT N, LEAST(1 + (N - 1) / %2, %3) AS NOTE, N * 7919 % %4 AS PLACE,
                     CAST(1 + N % 397 / 4.0 AS double precision) AS QTY,
                     CAST(1 + N % 9973 / 100.0 AS double precision) AS PRICE FROM NUMBERS) LINES
        JOIN XSFHDHREC ON XSFHDHNO = NOTE)")
                                                                                    .arg(warehouses)
                                                                                    .arg(LinesPerNote)
                                                                                    .arg(notes)
                                                                                    .arg(StockRows()));
    server.Execute(R"(
        INSERT INTO HWKCREC (HWKC_HWCKNO, HWKC_HWBMNO, HWKCOQTY, HWKCQTY)
        SELECT XSFHD_HWCKNO, XSFHD_HWBMNO, SUM(XSFHDQTY), -SUM(XSFHDQTY) FROM XSFHDREC GROUP BY 1, 2)");
    transaction.Commit();
    // Gives the planner statistics on the rows just loaded, before anything is measured on them.
    server.Execute("ANALYZE");
}

QString GoodsCode(int number)
{
    return QString::asprintf(GoodsFormat, number);
}

QString WarehouseName(int number)
{
    return QString::asprintf(WarehouseFormat, number);
}

QString CustomerCode(int number)
{
    return QString::asprintf(CustomerFormat, number);
}

void WriteMasterDatabase(const QString& path, int count)
{
    const auto database = OpenEmbeddedDatabase(path);
    Transaction transaction(*database);
    ForNumbers(*database, count, R"(
        INSERT INTO HWBMREC (HWBMCODE, HWBMMC, HWBMDW)
        SELECT printf(?, N), printf('不锈钢六角螺栓 M%d×%d', 3 + N % 28, 10 + N % 191), '个' FROM NUMBERS)",
               {GoodsFormat});
    for (const char* table : {"HWCK", "HWPDRC", "HWBFRC"}) {
        // The name fills both markers, as in HWCKREC (HWCKMC). The number format is bound as a
        // parameter, so arg does not touch its percent sign.
        ForNumbers(*database, count, QString("INSERT INTO %1REC (%1MC) SELECT printf(?, N) FROM NUMBERS").arg(table),
                   {QString(table) + "第%d号"});
    }
    // The kind begins the code, so the same N gives two distinct codes, 1-000007 and 2-000007.
    for (const int kind : {1, 2}) {
        ForNumbers(*database, count, R"(
            INSERT INTO KHREC (KHTYPE, KHCODE, KHMC)
            SELECT ?, printf('%d-%06d', ?, N), printf('第%d-%d机械制造有限公司', ?, N) FROM NUMBERS)",
                   {kind, kind, kind});
    }
    transaction.Commit();
}

QString NoteNumber(int number)
{
    return QString::asprintf(NoteFormat, number);
}

} // namespace tamvo::bench
