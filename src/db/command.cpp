/*
 * Turns a call text and a list of values into a checked procedure call and runs it on the
 * connection. `Prepare` finds the procedure that the text names and converts each value to its
 * declared type; `Execute` then sends them and keeps the outputs, so it needs a successful
 * `Prepare` before it.
 */
#include "db/command.h"

#include "base/number_text.h"
#include "schema/procedures.h"

#include <QHash>
#include <QRegularExpression>

#include <stdexcept>

namespace tamvo {
namespace {

Value AsParameter(const Value& value, schema::Type type)
{
    switch (type) {
    case schema::Type::Text:
    case schema::Type::Key:
        return value.Text();
    case schema::Type::Flag:
        return Value(QVariant::fromValue(static_cast<short>(value.Integer())));
    default:
        return Finite(value.Number());
    }
}

} // namespace

const schema::Procedure* CalledProcedure(const QString& callText)
{
    // The program has a few dozen call texts, each of which it uses again and again.
    static QHash<QString, const schema::Procedure*> known;
    if (const auto found = known.constFind(callText); found != known.constEnd())
        return *found;
    static const QRegularExpression call(R"(^\{CALL (\w+)\([?,]*\)\}$)");
    const schema::Procedure* procedure = schema::FindProcedure(call.match(callText).captured(1));
    // The marks stand for inputs and outputs together: a text with three fits two inputs and one
    // output, for which `Prepare` takes two values.
    if (procedure && callText.count('?') != std::ssize(procedure->inputs) + std::ssize(procedure->outputs))
        procedure = nullptr;
    // A null result is stored too, so a text that fits no procedure is not searched for again.
    known.insert(callText, procedure);
    return procedure;
}

// The old call is dropped first and `mProcedure` is set last. If a value is refused halfway, such
// as an infinite number in `Finite`, `Execute` throws instead of running with half the inputs.
void Command::Prepare(const QString& callText, const Values& inputs)
{
    mProcedure = nullptr;
    mInputs.clear();
    mOutputs.clear();

    const schema::Procedure* procedure = CalledProcedure(callText);
    if (!procedure || inputs.size() != procedure->inputs.size())
        throw std::logic_error("no procedure takes the call " + callText.toStdString());

    for (std::size_t position = 0; position < inputs.size(); ++position)
        mInputs.push_back(AsParameter(inputs[position], procedure->inputs[position].type));
    mCallText = callText;
    mProcedure = procedure;
}

void Command::Execute()
{
    if (!mProcedure)
        throw std::logic_error("a procedure was executed without a call prepared for it");
    mOutputs = mConnection.Call(mCallText, *mProcedure, mInputs);
}

} // namespace tamvo
