#pragma once

#include "db/connection.h"

namespace tamvo {

/// The procedure of a call text such as "{CALL HWBMREC_DELETE(?)}", whose question marks stand for its inputs and
/// outputs; null for a text that calls no known procedure so.
const schema::Procedure* CalledProcedure(const QString& callText);

/// Calls stored procedures on one connection. The parameter list is the procedure's own: its inputs, then its outputs.
class Command {
public:
    explicit Command(Connection& connection) : mConnection(connection) {}

    /// Prepares a call such as "{CALL HWBMREC_DELETE(?)}" and forgets the outputs of the call before.
    void Prepare(const QString& callText, const Values& inputs);
    void Execute();

    /// The outputs of the call that was executed last, in the procedure's order.
    const Values& Outputs() const { return mOutputs; }

private:
    Connection& mConnection;
    QString mCallText;
    const schema::Procedure* mProcedure = nullptr;
    Values mInputs;
    Values mOutputs;
};

} // namespace tamvo
