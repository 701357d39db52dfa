#include "forms/fill_combo.h"

#include "session/session.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QPointer>

namespace tamvo::Public {
namespace {

/// A combo box's list, read only, handed to the box whole: adding many items one by one would have the box take
/// note of each of them.
class ComboItems : public QAbstractListModel {
    Q_OBJECT

public:
    ComboItems(std::vector<QString> texts, std::vector<int> identities, QObject* parent)
        : QAbstractListModel(parent), mTexts(std::move(texts)), mIdentities(std::move(identities))
    {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(mTexts.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto row = static_cast<std::size_t>(index.row());
        if (!index.isValid() || row >= mTexts.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return mTexts[row];
        if (role == Qt::UserRole && row < mIdentities.size())
            return mIdentities[row];
        return {};
    }

private:
    std::vector<QString> mTexts;
    std::vector<int> mIdentities; ///< empty where the items keep no data
};

} // namespace

void FillCombo(QComboBox& combo, const QString& query, const QString& identityColumn)
{
    std::vector<QString> texts;
    std::vector<int> identities;
    // Also after a failure the box shows the items read so far, and nothing is chosen.
    const auto show = qScopeGuard([&] {
        const QPointer<QAbstractItemModel> replaced = combo.model();
        combo.setModel(new ComboItems(std::move(texts), std::move(identities), &combo));
        if (replaced && replaced->parent() == &combo)
            delete replaced;
        combo.setCurrentIndex(-1);
    });
    int identity = -1; // the identity column's position, found on the first row
    JxcDb::gConn->ReadEach(query, {}, [&](const Row& row) {
        QString text = row.Field(0).Text();
        if (!identityColumn.isEmpty()) {
            if (identity < 0)
                identity = row.Position(identityColumn);
            identities.push_back(row.Field(identity).Integer());
        }
        texts.push_back(std::move(text));
    });
}

} // namespace tamvo::Public

#include "fill_combo.moc"
