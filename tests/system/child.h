#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace tamvo::test {

/// Asks again and again until the condition holds. After a minute it gives up and raises `what` was awaited.
void Await(const QString& what, const std::function<bool()>& condition);

/// A process that never outlives the test. Its standard error is the test's own, unless the test reads it.
class Child {
public:
    enum class Errors { Shown, Read };

    explicit Child(const QString& program, const QStringList& arguments = {},
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                   const QString& workingFolder = {}, Errors errors = Errors::Shown);
    ~Child();

    void WriteLine();
    QString ReadLine();
    /// The lines that it has printed and that were not read yet.
    QStringList ReadRest();
    /// The lines that it has written to standard error, where they are read, until it ended.
    QStringList ErrorLines();

    void Kill() { mProcess.kill(); }
    /// The process's number, also after it ended.
    qint64 Id() const { return mId; }
    /// Waits for the end. Returns the exit status, or `Signalled`.
    int Status();
    static constexpr int Signalled = -1;

private:
    QProcess mProcess;
    qint64 mId = 0;
};

} // namespace tamvo::test
