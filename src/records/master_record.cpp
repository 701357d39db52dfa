/*
 * Accepts 0 or 1 as the flag, raising std::logic_error otherwise.
 */
#include "records/master_record.h"

#include "records/validation.h"

namespace tamvo {

void MasterRecord::SetIsStop(int flag)
{
    mIsStop = OneOf(flag, 0, 1, "停用标志只能为0或1！");
}

} // namespace tamvo
