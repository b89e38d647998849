/*
 * Converts the box's item text for Qt on request, and turns each change the box reports into the
 * matching Qt notification.
 */
#include "qt/widgets/combo_items_model.h"

#include "qt/text/qt_text.h"

namespace huemill {

ComboItemsModel::ComboItemsModel(const ComboBox& box, QObject* parent)
    : QAbstractListModel(parent)
    , m_box(box)
    , m_rows(box.count()) {
}

int ComboItemsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : m_rows;
}

QVariant ComboItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return toQt(m_box.codePage(), m_box.item(index.row()));
}

void ComboItemsModel::itemsChanged(ComboBox::ItemsChange change) {
    using Kind = ComboBox::ItemsChange::Kind;
    switch (change.kind) {
    case Kind::Inserted:
        beginInsertRows({}, change.index, change.index);
        // The box already holds the new item: inserting into three rows reads 4 here.
        m_rows = m_box.count();
        endInsertRows();
        break;
    case Kind::Removed:
        beginRemoveRows({}, change.index, change.index);
        m_rows = m_box.count();
        endRemoveRows();
        break;
    case Kind::Reset:
        // Views drop their current index on a reset; ComboBoxWidget::showModel sets it again.
        beginResetModel();
        m_rows = m_box.count();
        endResetModel();
        break;
    }
}

} // namespace huemill
