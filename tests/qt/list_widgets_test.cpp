// The combo box and the grid as views over their models: what QComboBox would do on its own is
// undone, user choices reach the model, and lists of the largest size load and scroll at once.
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/string_grid.h"
#include "toolkit/window.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

using namespace huemill;
using huemill::testing::ShownWindow;

// Each test gets its own shown window and works it from both ends: it changes the form's models
// and reads the Qt widgets, or sends keys and mouse clicks to the widgets and reads the models. Qt
// Test runs init before and cleanup after every test slot, so no list, selection or count carries
// over. The handlers installed by init do nothing but count, which lets a test tell a user's
// choice from a change made by the program.
class ListWidgetsTest : public QObject {
    Q_OBJECT

private slots:
    // The handlers capture this and write to the counters, which are zeroed last so that nothing
    // the setup itself triggers is counted.
    void init() {
        m_shown = std::make_unique<ShownWindow>();
        m_shown->form.ComboBox1.setVisible(true);
        m_shown->form.ComboBox1.onClick = [this] { ++m_comboClicks; };
        m_shown->form.StringGrid1.onDblClick = [this] { ++m_gridDoubleClicks; };
        m_shown->form.StringGrid1.setVisible(true);
        m_shown->form.Form1.setWidth(560);
        m_comboClicks = 0;
        m_gridDoubleClicks = 0;
    }
    void cleanup() { m_shown.reset(); }

    void theFirstItemIsNotSelectedBehindTheModelsBack() {
        auto* combo = m_shown->widget<QComboBox>("ComboBox1");
        m_shown->form.ComboBox1.setText("typed");
        m_shown->form.ComboBox1.addItem("Sky");
        // QComboBox makes the first item added to an empty list current and copies its text into
        // the edit field; either effect would show here, as index 0 or as "Sky" in place of
        // "typed".
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QStringLiteral("typed"));
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), QStringLiteral("Sky"));
        m_shown->form.ComboBox1.setItemIndex(0);
        QCOMPARE(combo->currentIndex(), 0);
        // Selecting by index moves only the selection. An editable QComboBox left to itself would
        // overwrite "typed" with "Sky".
        QCOMPARE(combo->currentText(), QStringLiteral("typed"));
        m_shown->form.ComboBox1.deleteItem(0);
        QCOMPARE(combo->count(), 0);
        QCOMPARE(combo->currentIndex(), -1);
        // Adding, selecting and deleting from the program must not run onClick.
        QCOMPARE(m_comboClicks, 0);
    }

    void arrowKeysSelectAndTypingDoesNot() {
        auto* combo = m_shown->widget<QComboBox>("ComboBox1");
        m_shown->form.ComboBox1.setItems({ "Red", "Sea Green" });
        combo->setFocus();
        // Nothing is selected yet, so Down goes from -1 to item 0, "Red", and counts as one click.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(m_comboClicks, 1);
        QCOMPARE(m_shown->form.ComboBox1.itemIndex(), 0);
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("Red"));
        // Typing an item's name, then Return or leaving the box, chooses nothing.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "Sea Green");
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("Sea Green"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        // Losing focus ends the edit, a second moment at which QComboBox looks the text up among
        // its items and would select item 1.
        m_shown->widget("Rval")->setFocus();
        QCOMPARE(m_comboClicks, 1);
        QCOMPARE(m_shown->form.ComboBox1.itemIndex(), 0);
        QCOMPARE(combo->currentText(), QStringLiteral("Sea Green"));
        QCOMPARE(combo->count(), 2);
    }

    void theGridShowsTheModelsCellsAndRow() {
        auto* grid = m_shown->widget<QTableView>("StringGrid1");
        StringGrid& model = m_shown->form.StringGrid1;
        model.setRowCount(4);
        model.setCell(0, 2, "Sky");
        model.setCell(1, 2, "#87CEEB");
        QCOMPARE(grid->model()->rowCount(), 4);
        // setCell takes the column first, while the Qt index takes the row first, so cell (1, 2)
        // is read back as index(2, 1).
        QCOMPARE(grid->model()->index(2, 1).data().toString(), QStringLiteral("#87CEEB"));
        QCOMPARE(grid->columnWidth(1), 145);
        QCOMPARE(grid->rowHeight(3), 18);
        // Rows are 18 pixels high, so y = 2 * 18 + 5 = 41 falls inside row 2, which covers 36 to
        // 53.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 2 * 18 + 5));
        QCOMPARE(model.row(), 2);
        QVERIFY(grid->selectionModel()->isRowSelected(2));
        QVERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(model.row(), 1);
        QVERIFY(grid->selectionModel()->isRowSelected(1));
        QVERIFY(!grid->selectionModel()->isRowSelected(2));
        // A double click below the last row runs the handler with the row unchanged.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 300));
        // Four rows of 18 pixels end at 72, so y = 300 hits no row.
        QCOMPARE(m_gridDoubleClicks, 1);
        QCOMPARE(model.row(), 1);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The current row is 1 and stops existing here; the model must fall back to row 0 and the
        // view's selection must follow.
        model.setRowCount(1);
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(model.row(), 0);
        QVERIFY(grid->selectionModel()->isRowSelected(0));
    }

    // With every entry of one colour, each of the nested refreshes a double click runs matches
    // every row: the name box still changes once, to the last entry.
    void theNameBoxChangesOncePerActionWhenEveryEntryMatches() {
        TForm1& form = m_shown->form;
        // This replaces the counting handler from init with the form's own.
        form.StringGrid1.onDblClick = [&form] { form.StringGrid1DblClick(); };
        form.EnableLists1.userClick();
        constexpr int kEntries = 1000;
        std::vector<SharedText> names;
        form.StringGrid1.setRowCount(kEntries + 1);
        for (int row = 0; row < kEntries; ++row) {
            names.push_back("Red " + std::to_string(row));
            form.StringGrid1.setCell(0, row, names.back());
            form.StringGrid1.setCell(1, row, "#FF0000");
        }
        form.ComboBox1.setItems(names);
        // Pending layout has to finish before visualRect is asked where to click.
        QApplication::processEvents();
        auto* combo = m_shown->widget<QComboBox>("ComboBox1");
        auto* grid = m_shown->widget<QTableView>("StringGrid1");
        // The spies are attached after the lists are filled, so they record only what the double
        // click causes.
        QSignalSpy indexChanges(combo, &QComboBox::currentIndexChanged);
        QSignalSpy textChanges(combo, &QComboBox::editTextChanged);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
            grid->visualRect(grid->model()->index(1, 0)).center());
        QCOMPARE(form.Edit1.text(), Text("#FF0000"));
        QCOMPARE(indexChanges.count(), 1);
        QCOMPARE(textChanges.count(), 1);
        QCOMPARE(combo->currentIndex(), kEntries - 1);
        QCOMPARE(combo->currentText(), QStringLiteral("Red 999"));
    }

    // How fast this goes is measured in bench/, not here.
    void theLargestListsLoadAndScroll() {
        std::vector<SharedText> names;
        for (int i = 0; i < ComboBox::kMaxItems; ++i)
            names.push_back("Colour " + std::to_string(i));
        auto* grid = m_shown->widget<QTableView>("StringGrid1");
        auto* combo = m_shown->widget<QComboBox>("ComboBox1");
        StringGrid& model = m_shown->form.StringGrid1;
        m_shown->form.ComboBox1.setItems(names);
        // One row more than there are names: the last row, at index kMaxItems, stays unfilled and
        // is where End must land.
        model.setRowCount(ComboBox::kMaxItems + 1);
        for (int row = 0; row < ComboBox::kMaxItems; ++row) {
            model.setCell(0, row, names[static_cast<std::size_t>(row)]);
            model.setCell(1, row, "#FFFFFF");
        }
        QApplication::processEvents();
        grid->setFocus();
        // A plain QTableView moves to the last column of the same row on End; here the current row
        // has to change.
        QTest::keyClick(grid, Qt::Key_End);
        QApplication::processEvents();
        combo->showPopup();
        QApplication::processEvents();
        combo->hidePopup();
        QCOMPARE(combo->count(), ComboBox::kMaxItems);
        QCOMPARE(model.row(), ComboBox::kMaxItems);
        // rowAt gives -1 below the last row, so this holds only if one of the last two rows
        // touches the viewport's bottom edge.
        QVERIFY(grid->rowAt(grid->viewport()->height() - 1) >= ComboBox::kMaxItems - 1);
    }

private:
    std::unique_ptr<ShownWindow> m_shown;
    int m_comboClicks = 0;
    int m_gridDoubleClicks = 0;
};

// The generated main creates the application object and runs the slots; the moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ListWidgetsTest)
#include "list_widgets_test.moc"
