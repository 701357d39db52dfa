/*
 * Keeps a grid's rows and columns in memory and answers the view's questions about them. The
 * methods that change rows tell the view through Qt's signals, so its indexes and selection stay
 * in step with mRows. Cells and captions both end in Cell, which gives a column's texts and its
 * caption the same alignment.
 */
#include "ui/grid_model.h"

namespace tamvo {

GridModel::GridModel(const QString& format)
{
    // "|<名称|>数量" splits into an empty part, "<名称" and ">数量". The first mid(1) drops the empty
    // part, the second cuts off the mark, so a caption without a mark would lose its first
    // character.
    for (const QString& column : format.split('|').mid(1))
        mColumns.push_back(
            {column.mid(1), Qt::AlignVCenter | (column.startsWith('>') ? Qt::AlignRight : Qt::AlignLeft)});
}

void GridModel::SetRows(std::vector<GridRow> rows)
{
    beginResetModel();
    mRows = std::move(rows);
    endResetModel();
}

void GridModel::SetRow(int row, GridRow content)
{
    mRows.at(row) = std::move(content);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GridModel::AppendRow(GridRow content)
{
    // The new row's index is the count before the insertion, so this has to come before push_back.
    beginInsertRows({}, rowCount(), rowCount());
    mRows.push_back(std::move(content));
    endInsertRows();
}

void GridModel::RemoveRow(int row)
{
    beginRemoveRows({}, row, row);
    mRows.erase(mRows.begin() + row);
    endRemoveRows();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mColumns.size());
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, mEditable);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) // Ctrl+C asks for the current cell also where there is none
        return {};
    return Cell(Text(index.row(), index.column()), index.column(), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal ? Cell(Caption(section), section, role) : QVariant();
}

QVariant GridModel::Cell(const QString& text, int column, int role) const
{
    if (role == Qt::DisplayRole)
        return text;
    return role == Qt::TextAlignmentRole ? QVariant(mColumns.at(column).alignment.toInt()) : QVariant();
}

} // namespace tamvo
