#include "support/checks.h"
#include "ui/messages.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace tamvo::test {
namespace {

/// Looks at the next message box and presses a key in it, which must close it.
void AnswerNextBox(QKeyCombination key, const std::function<void(const QMessageBox&)>& look)
{
    QTimer::singleShot(0, [=] {
        auto& box = dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        look(box);
        QTest::keyClick(box.windowHandle(), key.key(), key.keyboardModifiers());
        if (!QTest::qWaitFor([&] { return box.isHidden(); })) {
            ADD_FAILURE() << "the box did not answer to the key";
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

} // namespace
} // namespace tamvo::test
