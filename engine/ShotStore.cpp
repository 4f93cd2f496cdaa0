/*
 * Backs the store: the single instance behind store(), the text form and equality of Tagged, and
 * access by name. The X-macro tables from ShotStore.h expand here into chains of name tests, one
 * if per variable, so a lookup walks the tables in order and returns at the first match. Each kind
 * has its own rule for reading or writing text, and tagged values are read through parseTagged.
 */
#include "ShotStore.h"

#include "TextNumber.h"

#include <QLocale>

#include <memory>

namespace {

std::unique_ptr<ShotStore>& instance() {
    // Created once, on the first call, as the language guarantees for a function-local static;
    // resetStore replaces what it points to.
    static std::unique_ptr<ShotStore> s = std::make_unique<ShotStore>();
    return s;
}

// "i:59", "d:0.5", "f4:1.093", "t:text", or a bare number (Integer when whole,
// Double otherwise). Numbers are read in the C locale: this is a developer's form.
std::optional<Tagged> parseTagged(const QString& text) {
    const QLocale c = QLocale::c();
    // A colon at position 0, or no colon, leaves the prefix empty and the whole text as the body;
    // "t:a:b" gives prefix t and body "a:b".
    const int colon = static_cast<int>(text.indexOf(QLatin1Char(':')));
    const QString prefix = colon > 0 ? text.left(colon) : QString();
    const QString body = colon > 0 ? text.mid(colon + 1) : text;
    // Conversion errors thrown as std::exception become nullopt, so setStoreValue returns false
    // instead of throwing.
    try {
        if (prefix == QLatin1String("t"))
            return Tagged::text(body);
        if (prefix == QLatin1String("i"))
            return Tagged(I(textnum::toInt(body)));
        if (prefix == QLatin1String("d"))
            return Tagged(D(textnum::toFloat(body, c)));
        if (prefix == QLatin1String("f4"))
            return Tagged(Number::f4(textnum::toFloat(body, c)));
        // An unknown prefix such as "x:1" is refused.
        if (!prefix.isEmpty())
            return std::nullopt;
        // Only a bare empty text makes an Empty value; "t:" makes an empty Text.
        if (body.isEmpty())
            return Tagged();
        bool whole = false;
        // Only the success flag is used: "59" becomes the Integer 59, while "0.5", "1e3" or a
        // whole number beyond the int32 range fails toInt and becomes a Double.
        body.toInt(&whole);
        if (whole)
            return Tagged(I(textnum::toInt(body)));
        return Tagged(D(textnum::toFloat(body, c)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

QString Tagged::str() const {
    switch (state_) {
    case State::Empty:
        return {};
    case State::Text:
        return text_;
    case State::Number:
        return textnum::toText(number_);
    }
    return {};
}

Number Tagged::textValue() const {
    // Parsed again on each call; a text that is not a number throws from here out through num().
    return D(textnum::toFloat(text_));
}

bool operator==(const Tagged& a, const Tagged& b) {
    if (a.state_ != b.state_)
        return false;
    if (a.state_ == Tagged::State::Text)
        return a.text_ == b.text_;
    // Two Empty values are equal; numbers compare through sameAs, so the Integer 1 and the F4 1
    // differ.
    return a.state_ == Tagged::State::Empty || a.number_.sameAs(b.number_);
}

ShotStore& store() {
    return *instance();
}

void resetStore() {
    // The new store is built before the old one is destroyed, so any reference taken from store()
    // before the reset then points to freed memory.
    instance() = std::make_unique<ShotStore>();
}

bool setStoreValue(const QString& name, const QString& valueText) {
    ShotStore& s = store();
#define QUARN_SET_TAGGED(n)                                                                        \
    if (name == QLatin1String(#n)) {                                                               \
        auto v = parseTagged(valueText);                                                           \
        if (!v)                                                                                    \
            return false;                                                                          \
        s.n = *v;                                                                                  \
        return true;                                                                               \
    }
// Text that toInt refuses leaves the variable unchanged and returns false.
#define QUARN_SET_INT(n)                                                                           \
    if (name == QLatin1String(#n)) {                                                               \
        bool ok = false;                                                                           \
        const int v = valueText.toInt(&ok);                                                        \
        if (ok)                                                                                    \
            s.n = v;                                                                               \
        return ok;                                                                                 \
    }
// Any other text, such as "0", "yes" or an empty one, stores false and still returns true.
#define QUARN_SET_BOOL(n)                                                                          \
    if (name == QLatin1String(#n)) {                                                               \
        s.n = valueText == QLatin1String("1") ||                                                   \
              valueText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;                  \
        return true;                                                                               \
    }
#define QUARN_SET_TEXT(n)                                                                          \
    if (name == QLatin1String(#n)) {                                                               \
        s.n = valueText;                                                                           \
        return true;                                                                               \
    }
    // Each expansion is an if that returns on a match; the a-lists have no setter, so their names
    // fall through to false.
    QUARN_STORE_v(QUARN_SET_TAGGED) QUARN_STORE_i(QUARN_SET_INT) QUARN_STORE_b(QUARN_SET_BOOL)
        QUARN_STORE_s(QUARN_SET_TEXT)
#undef QUARN_SET_TAGGED
#undef QUARN_SET_INT
#undef QUARN_SET_BOOL
#undef QUARN_SET_TEXT
            return false;
}

std::optional<QString> storeValueText(const QString& name) {
    const ShotStore& s = store();
#define QUARN_GET_TAGGED(n)                                                                        \
    if (name == QLatin1String(#n))                                                                 \
        return s.n.str();
#define QUARN_GET_INT(n)                                                                           \
    if (name == QLatin1String(#n))                                                                 \
        return QString::number(s.n);
// Written as "true" or "false", which the flag setter reads back to the same value.
#define QUARN_GET_BOOL(n)                                                                          \
    if (name == QLatin1String(#n))                                                                 \
        return s.n ? QStringLiteral("true") : QStringLiteral("false");
#define QUARN_GET_TEXT(n)                                                                          \
    if (name == QLatin1String(#n))                                                                 \
        return s.n;
    QUARN_STORE_v(QUARN_GET_TAGGED) QUARN_STORE_i(QUARN_GET_INT) QUARN_STORE_b(QUARN_GET_BOOL)
        QUARN_STORE_s(QUARN_GET_TEXT)
#undef QUARN_GET_TAGGED
#undef QUARN_GET_INT
#undef QUARN_GET_BOOL
#undef QUARN_GET_TEXT
            return std::nullopt;
}

QStringList storeNames() {
    QStringList names;
#define QUARN_NAME(n) names << QStringLiteral(#n);
    // Same order as the member declarations, then the two arrays that no name-based setter or
    // getter handles.
    QUARN_STORE_v(QUARN_NAME) QUARN_STORE_i(QUARN_NAME) QUARN_STORE_b(QUARN_NAME)
            QUARN_STORE_s(QUARN_NAME) QUARN_STORE_a(QUARN_NAME)
#undef QUARN_NAME
                names
        << QStringLiteral("aLibColumns") << QStringLiteral("WindowSizes");
    return names;
}
