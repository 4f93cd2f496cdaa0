#include "UserStateRow.h"

#include "AtmosphericConditions.h"
#include "CompareLoads.h"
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

namespace {

using P = SettingPlace;

// The window whose controls a place names.
QWidget* windowOf(SettingPlace place) {
    const WindowRegistry& r = windowRegistry();
    switch (place) {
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

// The edit, label or memo of that name in the window, or null.
QWidget* control(SettingPlace place, const char* name) {
    QWidget* window = windowOf(place);
    if (!window)
        return nullptr;
    const QString objectName = QLatin1String(name);
    for (QWidget* w : window->findChildren<QWidget*>(objectName))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QPlainTextEdit*>(w))
            return w;
    return nullptr;
}

QString controlText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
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
    return storeValueText(QLatin1String(name)).value_or(QString());
}

void setStoreText(const char* name, const QString& text) {
    setStoreValue(QLatin1String(name), text);
}

// The factor goes back as the number it is, in the user's locale; a text that no
// unit name replaced at start-up goes back as it came.
QString rangeFactorText() {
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
        setStoreText(column.target, QString::number(textnum::toInt(value)));
        return;
    case P::RangeFactor:
        st.vRangeUnitFactor = Tagged::text(value);
        return;
    case P::PowderCharge:
        st.sPowderCharge = value;
        [[fallthrough]];
    case P::MainWindow:
    case P::Atmosphere:
    case P::Settings:
    case P::Comparison:
        if (QWidget* w = control(column.place, column.target))
            setControlText(w, value);
        return;
    case P::MainCaption:
        windowRegistry().frmMainWindow->setWindowTitle(value);
        return;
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
        if (QWidget* w = control(column.place, column.target))
            return controlText(w);
        return asRead;
    case P::MainCaption:
        return windowRegistry().frmMainWindow->windowTitle();
    case P::Reserved:
        return asRead;
    }
    return asRead;
}

} // namespace

void UserStateRow::apply(const QStringList& values) {
    const auto columns = userSettingColumns();
    for (int i = 0; i < kUserSettingsColumns && i < values.size(); ++i)
        applyColumn(columns[static_cast<std::size_t>(i)], values[i]);
}

QStringList UserStateRow::collect(const QStringList& asRead) const {
    const auto columns = userSettingColumns();
    QStringList values;
    values.reserve(kUserSettingsColumns);
    for (int i = 0; i < kUserSettingsColumns; ++i)
        values << collectColumn(columns[static_cast<std::size_t>(i)], asRead.value(i));
    return values;
}

QStringList UserStateRow::repair(QStringList& values) const {
    return repairUserSettings(values);
}
