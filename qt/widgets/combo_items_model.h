// A Qt list model over the items of a ComboBox model: it reads the items where they are and
// keeps no copy. The box tells of each change after making it; the row count Qt sees is kept
// here and moved between the begin and end of each change, as Qt requires.
#pragma once

#include "toolkit/combo_box.h"

#include <QAbstractListModel>

namespace huemill {

class ComboItemsModel : public QAbstractListModel {
public:
    explicit ComboItemsModel(const ComboBox& box, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void itemsChanged(ComboBox::ItemsChange change);

private:
    const ComboBox& m_box;
    int m_rows;
};

} // namespace huemill
