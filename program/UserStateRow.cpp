/*
 * Maps each usersettings column to the place that holds its value during a run and moves values
 * both ways. A place can be a store variable, a control of a registered window, the range factor,
 * the main window's caption, or nothing. apply writes a row as read into those places; collect
 * reads them back into a row for saving and keeps the text as read for reserved columns. Before
 * each column is used its target is checked: requireStoreOrNoTarget handles store and empty
 * targets, and columnControl handles control names. Both raise std::logic_error through
 * unresolved. repair and checkDatabase pass straight to the restored-settings and user-database
 * checks.
 */
#include "UserStateRow.h"

#include "AtmosphericConditions.h"
#include "CompareLoads.h"
#include "DatabaseCopy.h"
#include "MainWindow.h"
#include "RestoredSettings.h"
#include "Settings.h"
#include "UserSettings.h"
#include "WindowRegistry.h"

#include "ShotStore.h"
#include "TextNumber.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <stdexcept>
#include <string>

namespace {

using P = SettingPlace;

// The places whose target is an objectName searched among a window's children; windowOf must give
// a window for each of them, or columnControl raises.
bool namesControl(SettingPlace place) {
    switch (place) {
    case P::PowderCharge:
    case P::MainWindow:
    case P::Atmosphere:
    case P::Settings:
    case P::Comparison:
        return true;
    default:
        return false;
    }
}

// The window whose controls a place names.
QWidget* windowOf(SettingPlace place) {
    const WindowRegistry& r = windowRegistry();
    switch (place) {
    // PowderCharge names a main-window control as well; applyColumn also copies its value into the
    // store's sPowderCharge.
    case P::PowderCharge:
    case P::MainWindow:
        return r.frmMainWindow;
    case P::Atmosphere:
        return r.frmAtmosphere;
    case P::Settings:
        return r.frmSettings;
    case P::Comparison:
        return r.frmCompareLoads;
    default:
        return nullptr;
    }
}

// The kind (the first letter) of the store variable a place names; 0 for a place
// that names none.
char storeKind(SettingPlace place) {
    // namesStoreVariable checks this letter against the start of the target name. TargetKindCode
    // shares 'i' with StoreInteger: apply writes it as a store integer, but collect reads the main
    // window's checked target kind instead.
    switch (place) {
    case P::Store:
        return 's';
    case P::StoreInteger:
    case P::TargetKindCode:
        return 'i';
    case P::RangeFactor:
        return 'v';
    default:
        return 0;
    }
}

// A target that names nothing would leave its column unsaved without a word: the
// table is wrong, whatever the row holds.
[[noreturn]] void unresolved(const UserSettingColumn& column, const char* what) {
    // The message reads: usersettings column, the column name, the quoted target, then the reason.
    throw std::logic_error(std::string("usersettings column ") + column.name + ": \"" +
                           column.target + "\" " + what);
}

// The edit, label or memo the column names in its window.
QWidget* columnControl(const UserSettingColumn& column) {
    // Only the first child with that objectName that is a line edit, label or plain-text edit is
    // taken; other widget kinds with the same name are skipped. A place without a window, or with
    // no matching child, falls through to unresolved, so this never returns null.
    if (QWidget* window = windowOf(column.place)) {
        const QString objectName = QLatin1String(column.target);
        for (QWidget* w : window->findChildren<QWidget*>(objectName))
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) ||
                qobject_cast<QPlainTextEdit*>(w))
                return w;
    }
    unresolved(column, "names no edit, label or memo of its window");
}

bool namesStoreVariable(const UserSettingColumn& column) {
    const QString name = QLatin1String(column.target);
    // Reached only for places with a store kind. The name must begin with that letter and also be
    // known to storeValueText, whose empty optional counts as false.
    return name.startsWith(QLatin1Char(storeKind(column.place))) && storeValueText(name);
}

QString controlText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    // The last cast relies on columnControl, which returns only these three widget kinds.
    return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
}

void setControlText(QWidget* w, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else
        qobject_cast<QPlainTextEdit*>(w)->setPlainText(text);
}

QString storeText(const char* name) {
    // An unknown name reads as an empty text instead of raising; collect has already checked the
    // name through requireStoreOrNoTarget.
    return storeValueText(QLatin1String(name)).value_or(QString());
}

void setStoreText(const char* name, const QString& text) {
    setStoreValue(QLatin1String(name), text);
}

// The factor goes back as the number it is, in the user's locale; a text that no
// unit name replaced at start-up goes back as it came.
QString rangeFactorText() {
    // apply always stores the column as text (Tagged::text); a number appears only if start-up
    // replaced that text, and it is written in the user's locale by textnum::toText.
    const Tagged& factor = store().vRangeUnitFactor;
    if (factor.isText())
        return factor.str();
    return textnum::toText(factor.num());
}

void applyColumn(const UserSettingColumn& column, const QString& value) {
    ShotStore& st = store();
    switch (column.place) {
    case P::Store:
        setStoreText(column.target, value);
        return;
    case P::StoreInteger:
    case P::TargetKindCode:
        // The value passes through textnum::toInt and is stored as plain decimal digits, so "007"
        // is kept as "7". A text that is no whole number raises ConversionError and ends apply at
        // this column, with the earlier columns already applied.
        setStoreText(column.target, QString::number(textnum::toInt(value)));
        return;
    case P::RangeFactor:
        st.vRangeUnitFactor = Tagged::text(value);
        return;
    case P::PowderCharge:
        st.sPowderCharge = value;
        // The powder charge is kept in the store and is also shown in its main-window control.
        [[fallthrough]];
    case P::MainWindow:
    case P::Atmosphere:
    case P::Settings:
    case P::Comparison:
        setControlText(columnControl(column), value);
        return;
    case P::MainCaption:
        windowRegistry().frmMainWindow->setWindowTitle(value);
        return;
    // Nothing is applied; collect writes back the text as read.
    case P::Reserved:
        return;
    }
}

QString collectColumn(const UserSettingColumn& column, const QString& asRead) {
    switch (column.place) {
    case P::Store:
    case P::StoreInteger:
        return storeText(column.target);
    case P::RangeFactor:
        return rangeFactorText();
    case P::TargetKindCode:
        return QString::number(windowRegistry().frmMainWindow->checkedTargetKindCode());
    case P::PowderCharge:
    case P::MainWindow:
    case P::Atmosphere:
    case P::Settings:
    case P::Comparison:
        return controlText(columnControl(column));
    case P::MainCaption:
        return windowRegistry().frmMainWindow->windowTitle();
    case P::Reserved:
        return asRead;
    }
    // Reached only for a place value outside the listed cases; the column is then saved as it was
    // read.
    return asRead;
}

// The column's target unless it names a control: a control place raises in
// columnControl, the one lookup that reads or writes the control.
void requireStoreOrNoTarget(const UserSettingColumn& column) {
    // Control places are skipped here because columnControl checks them at the moment of use.
    if (namesControl(column.place))
        return;
    if (storeKind(column.place)) {
        if (!namesStoreVariable(column))
            unresolved(column, "names no store variable of its kind");
        return;
    }
    // The remaining places, caption and reserved, read no target, so any non-empty name is a table
    // error.
    if (*column.target)
        unresolved(column, "is read by nothing in its place");
}

} // namespace

// Unlike apply and collect, this resolves a control target at once, so a table test can check
// every column without moving a value; the windows must already be in the registry.
void requireColumnTarget(const UserSettingColumn& column) {
    if (namesControl(column.place))
        columnControl(column);
    requireStoreOrNoTarget(column);
}

void UserStateRow::apply(const QStringList& values) {
    const auto columns = userSettingColumns();
    // Values past kUserSettingsColumns are ignored, and a short row leaves the places of the
    // missing columns as they are.
    for (int i = 0; i < kUserSettingsColumns && i < values.size(); ++i) {
        const UserSettingColumn& column = columns[static_cast<std::size_t>(i)];
        requireStoreOrNoTarget(column);
        applyColumn(column, values[i]);
    }
}

// Always returns kUserSettingsColumns values. asRead.value(i) gives an empty text past the end of
// a short row, so a reserved column there is saved empty.
QStringList UserStateRow::collect(const QStringList& asRead) const {
    const auto columns = userSettingColumns();
    QStringList values;
    values.reserve(kUserSettingsColumns);
    for (int i = 0; i < kUserSettingsColumns; ++i) {
        const UserSettingColumn& column = columns[static_cast<std::size_t>(i)];
        requireStoreOrNoTarget(column);
        values << collectColumn(column, asRead.value(i));
    }
    return values;
}

QStringList UserStateRow::repair(QStringList& values) const {
    return repairUserSettings(values);
}

UserDatabaseCheck UserStateRow::checkDatabase(const QString& path) const {
    return checkUserDatabase(path);
}
