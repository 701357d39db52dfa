#pragma once

#include "documents/document_line.h"
#include "records/widened.h"
#include "ui/twips.h"

#include <optional>

/// The table in which a document window states all that it has of its own.
namespace tamvo {

/// A field of the header: its label, the key of its list column, and the property behind both.
template <class Header>
struct HeaderField {
    const char* caption;
    const char* key;
    Shows<Header> shows;
    Feeds<Header> feeds;
};

/// The combo box for the header's partner or warehouse.
template <class Header>
struct HeaderChoice {
    HeaderField<Header> field;
    Box label;
    int top;
    const char* query;
    const char* identityColumn;
    bool appliedOnLeaving = false; ///< otherwise it is read only when the document is saved
};

enum class Typing {
    Never,
    OnLine,
    OnAnyRow, ///< in the entry row the text waits until a goods code has made the row a line
    AddsLine, ///< the goods code, which in the entry row creates a line
};

/// A column of the line grid. Loading, editing and saving all walk the columns from left to right.
template <class Line>
struct LineColumn {
    const char* key;
    Shows<Line> shows;
    Feeds<Line> feeds;
    Typing typing = Typing::Never;
    QStringList followers; ///< the keys of the cells that change with this one
};

struct DocumentLayout {
    Extent clientArea;
    Box list;
    Box frame;
    Box lines;
    int firstButtonTop;
    /// The buttons are 新增 "Command(0)", 整单删除 "Command(1)", 删除行 "Command(2)" and 保存 "Command(3)"; the line
    /// grid is "Flex(0)" and the list "Flex(1)".
    QStringList tabOrder = {"Text(0)",    "Dtp(0)",     "Combo(0)",   "Flex(0)", "Command(0)",
                            "Command(2)", "Command(1)", "Command(3)", "Flex(1)"};
};

/// All that one document window has of its own, for documents whose header is of the class `Header`.
template <class Header>
struct DocumentWindow {
    using Line = typename Header::Line;

    const char* name;
    const char* caption;
    DocumentLayout layout;
    RecordSource<Header> source;
    const char* listFormat;
    HeaderField<Header> number;
    HeaderField<Header> date;
    std::optional<HeaderChoice<Header>> choice;
    const char* lineFormat;
    NumberSyntax numbers;
    std::vector<LineColumn<Line>> columns;
};

/// What sets a delivery or receipt window apart from its twin for returns.
struct TwinWindow {
    const char* name;
    const char* caption;
    int kind;
    const char* filter;
    const char* listFormat;
    const char* numberCaption;
    const char* dateCaption;
    DocumentLayout layout;
};

} // namespace tamvo
