/*
 * Checks the program's message and question boxes, and the guard that turns exceptions into
 * messages. A modal box holds up its caller until it is closed, so a test first schedules a helper
 * that looks at the box and presses a key from within the box's own event loop, and then makes the
 * call that opens it. The helper serves one box, so it has to be scheduled anew before each call.
 */
#include "base/app_error.h"
#include "support/checks.h"
#include "ui/messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyCombination>
#include <QKeySequence>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tamvo::test {
namespace {

/// Looks at the next message box and presses a key in it, which must close it.
void AnswerNextBox(QKeyCombination key, const std::function<void(const QMessageBox&)>& look)
{
    // The timer fires when events are processed again, by which time the box runs its own loop.
    // This function has returned by then, so the key and the callback are captured by copy;
    // whatever the callback refers to must outlive the box.
    QTimer::singleShot(0, [=] {
        auto& box = dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        look(box);
        QTest::keyClick(box.windowHandle(), key.key(), key.keyboardModifiers());
        if (!QTest::qWaitFor([&] { return box.isHidden(); })) {
            ADD_FAILURE() << "the box did not answer to the key";
            // Without this, the call that opened the box would not return and the whole run would
            // hang instead of failing.
            box.reject();
        }
    });
}

QStringList ButtonCaptions(const QMessageBox& box)
{
    QStringList captions;
    for (const QAbstractButton* button : box.buttons())
        captions << button->text();
    return captions;
}

TEST(MessageBox, ShowsPlainTextUnderTheProgramsTitle)
{
    // In automatic format, Qt would take this string for rich text, draw the name in bold and
    // swallow the tags. The box must show the characters as they are.
    const QString markup = "<b>A&B</b> 不存在！";
    AnswerNextBox(Qt::Key_Return, [&](const QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Tamvo");
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.text(), markup);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(ButtonCaptions(box), QStringList{"确定"});
    });
    ShowMessage(nullptr, markup);
}

/// A window manager draws the title between the frame's icon and its buttons, and cuts it short in a box that is too
/// narrow for them; a short message alone would make the box that narrow.
TEST(MessageBox, LeavesTheFrameRoomForTheWholeTitle)
{
    const std::pair<const char*, std::function<void()>> boxes[]{
        {"message", [] { ShowMessage(nullptr, "好！"); }},
        {"question", [] { Confirm(nullptr, "删？"); }},
    };
    for (const auto& [kind, show] : boxes) {
        SCOPED_TRACE(kind);
        AnswerNextBox(Qt::Key_Escape, [](const QMessageBox& box) {
            QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
            titleFont.setBold(true);
            // The icon and three buttons, each about as wide as the title bar is high, with a margin around each.
            const int frame = 5 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
            const int title = QFontMetrics(titleFont).horizontalAdvance("Tamvo");
            EXPECT_GE(box.width(), title + frame) << "title " << title << ", frame " << frame;
        });
        show();
    }
}

TEST(MessageBox, AQuestionIsAnsweredFromTheKeyboard)
{
    const std::pair<QKeyCombination, bool> answers[]{
        {Qt::Key_Return, true}, {Qt::ALT | Qt::Key_Y, true}, {Qt::ALT | Qt::Key_N, false}, {Qt::Key_Escape, false}};
    for (const auto& [key, yes] : answers) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        AnswerNextBox(key, [](const QMessageBox& box) {
            EXPECT_THAT(ButtonCaptions(box), testing::UnorderedElementsAre("是(&Y)", "否(&N)"));
        });
        EXPECT_EQ(Confirm(nullptr, "您真的要删除吗？"), yes);
    }
}

TEST(Guard, ShowsARefusalAsItStandsAndAnyOtherErrorAsAnInternalFaultThatFailsTheTest)
{
    const struct {
        const char* error;
        Handler handler;
        QString shown;
        std::string failure; ///< empty for none
    } cases[]{
        {"refusal", [] { throw AppError("录入的仓库不存在！"); }, "录入的仓库不存在！", ""},
        {"standard error", [] { (void)std::vector<int>(8).at(std::string::npos); }, InternalFault,
         "vector::_M_range_check"},
        {"not an exception", [] { throw 42; }, InternalFault, "not an exception"},
    };
    for (const auto& [error, handler, shown, failure] : cases) {
        SCOPED_TRACE(error);
        QString text;
        AnswerNextBox(Qt::Key_Return, [&](const QMessageBox& box) { text = box.text(); });
        testing::TestPartResultArray failures;
        {
            // The guard records a fault as a test failure, which would fail this test too. While
            // the inner block lasts, failures of this thread go into the array; when it ends,
            // normal reporting is back and the checks below count again.
            const testing::ScopedFakeTestPartResultReporter intercept(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            Guard(nullptr, handler);
        }
        EXPECT_EQ(text, shown);
        // The size is asserted first, because an empty array has no result at index 0 to read.
        ASSERT_EQ(failures.size(), failure.empty() ? 0 : 1);
        if (!failure.empty()) {
            EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr(failure));
        }
    }
}

} // namespace
} // namespace tamvo::test
