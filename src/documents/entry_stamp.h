#pragma once

#include "records/field_reader.h"

namespace tamvo {

/// When the database inserted a header or a line.
struct EntryStamp {
    QString date;
    QString time;

    friend FieldReader& operator>>(FieldReader& row, EntryStamp& stamp) { return row >> stamp.date >> stamp.time; }
};

} // namespace tamvo
