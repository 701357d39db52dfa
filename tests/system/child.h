#pragma once

#include <QProcess>

#include <functional>

namespace tamvo::test {

/// Asks again and again until the condition holds. After a minute it gives up and raises `what` was awaited.
void Await(const QString& what, const std::function<bool()>& condition);

/// A process that never outlives the test. Its standard error is the test's own.
class Child {
public:
    explicit Child(const QString& program, const QStringList& arguments = {},
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                   const QString& workingFolder = {});
    ~Child();

    void WriteLine();
    QString ReadLine();
    /// The lines that it has printed and that were not read yet.
    QStringList ReadRest();

    void Kill() { mProcess.kill(); }
    /// Waits for the end. Returns the exit status, or `Signalled`.
    int Status();
    static constexpr int Signalled = -1;

private:
    QProcess mProcess;
};

} // namespace tamvo::test
