/*
 * Runs every statement on the user's guns and loads tables through one Database held in db_, which
 * opens on first use. Reads go through read(), which shows a failure and returns no rows. Writes
 * go through write(), which turns a DatabaseError into RecordWriteError. lookupGunCategory alone
 * queries open() directly and drops any error without showing it. Each value passes through
 * bindableText before binding, and each row comes back as a list of texts that at() reads by
 * position into a GunRecord or LoadRecord.
 */
#include "UserDatabase.h"

#include "DataFolder.h"
#include "ShotStore.h"
#include "Ui.h"

namespace {

const QString kConnectFailed = QStringLiteral("Exception raised with message");
// Prefix of the message shown for a failed read and of the RecordWriteError text for a failed
// write.
const QString kStatementFailed = QStringLiteral("Exception raised with message: ");

// Converts each value with bindableText and keeps the order, so the list lines up one to one with
// the statement's ? placeholders.
QStringList bindable(std::initializer_list<QString> values) {
    QStringList list;
    list.reserve(int(values.size()));
    for (const QString& value : values)
        list.append(bindableText(value));
    return list;
}

// Eleven values in the order of the column lists in addGun and updateGun. gunid is left out: the
// insert lets the database assign it, and the update binds it last for its WHERE.
QStringList gunValues(const GunRecord& g) {
    return bindable({g.category, g.makemodel, g.cartridge, g.sightheight, g.barrellength,
                     g.scopeprecision, g.gunweight, g.barreltwist, g.barrelmaker, g.scopemaker,
                     g.comments});
}

// Fifteen values, gunid first and loadid left out, in the column order of addLoad and updateLoad.
// Reordering them here without changing the statements would store values in the wrong columns.
QStringList loadValues(const LoadRecord& l) {
    return bindable({l.gunid, l.loaddes, l.bullmnf, l.bullstyle, l.bw, l.bc, l.mv, l.oal, l.moa,
                     l.casemake, l.powder, l.primer, l.charge, l.comments, l.dragf});
}

// Rows are read by column position; a row shorter than expected (a damaged table)
// reads as empty texts rather than failing.
QString at(const QStringList& row, int position) {
    return position < row.size() ? row[position] : QString();
}

// Maps a SELECT * row of guns onto the twelve fields position by position, so it relies on the
// table having gunid at 0 and comments at 11, as gunColumnNames lists them.
GunRecord wholeGun(const QStringList& r) {
    return {at(r, 0), at(r, 1), at(r, 2), at(r, 3), at(r, 4),  at(r, 5),
            at(r, 6), at(r, 7), at(r, 8), at(r, 9), at(r, 10), at(r, 11)};
}

// Same mapping for loads: sixteen positions, with loadid at 0 and dragf at 15.
LoadRecord wholeLoad(const QStringList& r) {
    return {at(r, 0), at(r, 1), at(r, 2),  at(r, 3),  at(r, 4),  at(r, 5),  at(r, 6),  at(r, 7),
            at(r, 8), at(r, 9), at(r, 10), at(r, 11), at(r, 12), at(r, 13), at(r, 14), at(r, 15)};
}

} // namespace

const QStringList& gunColumnNames() {
    // Built once on the first call and returned by reference, so every caller shares the same
    // list.
    static const QStringList names{QStringLiteral("gunid"),          QStringLiteral("category"),
                                   QStringLiteral("makemodel"),      QStringLiteral("cartridge"),
                                   QStringLiteral("sightheight"),    QStringLiteral("barrellength"),
                                   QStringLiteral("scopeprecision"), QStringLiteral("gunweight"),
                                   QStringLiteral("barreltwist"),    QStringLiteral("barrelmaker"),
                                   QStringLiteral("scopemaker"),     QStringLiteral("comments")};
    return names;
}

const QStringList& loadColumnNames() {
    static const QStringList names{
        QStringLiteral("loadid"),  QStringLiteral("gunid"),     QStringLiteral("loaddes"),
        QStringLiteral("bullmnf"), QStringLiteral("bullstyle"), QStringLiteral("bw"),
        QStringLiteral("bc"),      QStringLiteral("mv"),        QStringLiteral("oal"),
        QStringLiteral("moa"),     QStringLiteral("casemake"),  QStringLiteral("powder"),
        QStringLiteral("primer"),  QStringLiteral("charge"),    QStringLiteral("comments"),
        QStringLiteral("dragf")};
    return names;
}

// The order here is the combo item order, so a result of gunCategoryIndex can go straight to
// setCurrentIndex.
const QStringList& gunCategories() {
    static const QStringList names{QStringLiteral("Centerfire"), QStringLiteral("Rimfire"),
                                   QStringLiteral("Handgun"),    QStringLiteral("Muzzleloader"),
                                   QStringLiteral("Shotgun"),    QStringLiteral("Other")};
    return names;
}

int gunCategoryIndex(const QString& category) {
    // indexOf is an exact, case-sensitive match: "Rimfire" gives 1, but "rimfire" or an empty text
    // gives -1.
    return int(gunCategories().indexOf(category));
}

QString recordsDataFolder() {
    const QString& folder = store().sDataPath;
    // An empty stored path falls back to dataFolder().
    return folder.isEmpty() ? dataFolder() : folder;
}

QString UserDatabase::path() {
    // Plain concatenation: the folder text must already end in a separator for the file name to
    // land inside that folder.
    return recordsDataFolder() + QStringLiteral("mydata.sqlite");
}

Database& UserDatabase::open() {
    // The Database is created only while db_ is empty. If its constructor throws, db_ stays empty,
    // so every later call tries to open the file again.
    if (!db_)
        db_.emplace(path(), Database::Mode::ReadWrite);
    return *db_;
}

void UserDatabase::connect() {
    try {
        // Called only to open the connection or raise; the returned reference is not needed here.
        open();
    } catch (const DatabaseError& error) {
        uiService().showMessage(kConnectFailed + error.message());
    }
}

void UserDatabase::close() {
    // Destroying the Database closes the file; the next read or write reopens it through open().
    db_.reset();
}

std::vector<QStringList> UserDatabase::read(const QString& sql, const QStringList& params) {
    // Opening and querying share one try, so an open failure is shown with the statement prefix
    // too and yields an empty vector, which callers treat as no rows.
    try {
        return open().query(sql, params);
    } catch (const DatabaseError& error) {
        uiService().showMessage(kStatementFailed + error.message());
        return {};
    }
}

void UserDatabase::write(const QString& sql, const QStringList& params) {
    try {
        open().exec(sql, params);
    } catch (const DatabaseError& error) {
        // Unlike read(), the error is raised again, so a caller's later steps, such as refilling a
        // list after a delete, do not run.
        throw RecordWriteError(kStatementFailed + error.message());
    }
}

std::vector<GunRecord> UserDatabase::selectGunsOfCategory(const QString& category) {
    std::vector<GunRecord> guns;
    // Only six columns are requested, so positions 0 to 5 fill those fields and the rest of each
    // GunRecord stays empty.
    for (const QStringList& r :
         read(QStringLiteral("SELECT gunid, makemodel, cartridge, sightheight, gunweight, "
                             "scopeprecision FROM guns WHERE category=?;"),
              bindable({category}))) {
        GunRecord gun;
        gun.gunid = at(r, 0);
        gun.makemodel = at(r, 1);
        gun.cartridge = at(r, 2);
        gun.sightheight = at(r, 3);
        gun.gunweight = at(r, 4);
        gun.scopeprecision = at(r, 5);
        guns.push_back(std::move(gun));
    }
    return guns;
}

std::optional<GunRecord> UserDatabase::selectGun(const QString& gunId) {
    const auto rows = read(QStringLiteral("SELECT * FROM guns WHERE gunid=?;"), bindable({gunId}));
    // nullopt both when no row matches and when the read failed; otherwise only the first row is
    // used.
    if (rows.empty())
        return std::nullopt;
    return wholeGun(rows.front());
}

std::vector<GunRecord> UserDatabase::selectAllGuns() {
    std::vector<GunRecord> guns;
    // No WHERE and no parameters: every gun, in the order the database returns them.
    for (const QStringList& r : read(QStringLiteral("SELECT gunid, category, makemodel, cartridge, "
                                                    "sightheight, scopeprecision FROM guns"),
                                     {})) {
        GunRecord gun;
        gun.gunid = at(r, 0);
        gun.category = at(r, 1);
        gun.makemodel = at(r, 2);
        gun.cartridge = at(r, 3);
        gun.sightheight = at(r, 4);
        gun.scopeprecision = at(r, 5);
        guns.push_back(std::move(gun));
    }
    return guns;
}

std::vector<LoadRecord> UserDatabase::selectLoadsOfGun(const QString& gunId) {
    std::vector<LoadRecord> loads;
    for (const QStringList& r :
         read(QStringLiteral("SELECT loadid, loaddes, bullmnf, bullstyle, bw, bc, mv, casemake, "
                             "powder, primer, charge, dragf FROM loads WHERE gunid=?;"),
              bindable({gunId}))) {
        LoadRecord load;
        load.loadid = at(r, 0);
        load.loaddes = at(r, 1);
        load.bullmnf = at(r, 2);
        load.bullstyle = at(r, 3);
        load.bw = at(r, 4);
        load.bc = at(r, 5);
        load.mv = at(r, 6);
        load.casemake = at(r, 7);
        load.powder = at(r, 8);
        load.primer = at(r, 9);
        load.charge = at(r, 10);
        load.dragf = at(r, 11);
        loads.push_back(std::move(load));
    }
    return loads;
}

std::optional<LoadRecord> UserDatabase::selectLoad(const QString& loadId) {
    const auto rows =
        read(QStringLiteral("SELECT * FROM loads WHERE loadid=?;"), bindable({loadId}));
    // As with selectGun, no match and a failed read both give nullopt.
    if (rows.empty())
        return std::nullopt;
    return wholeLoad(rows.front());
}

QString UserDatabase::lookupGunCategory(const QString& gunId) {
    try {
        // Uses open() directly instead of read(), so neither an open nor a query failure reaches
        // the user. Both give an empty text, as no match does, and gunCategoryIndex turns that
        // into -1.
        const auto rows = open().query(QStringLiteral("SELECT category FROM guns WHERE gunid=?"),
                                       bindable({gunId}));
        return rows.empty() ? QString() : at(rows.front(), 0);
    } catch (const DatabaseError&) {
        return {};
    }
}

void UserDatabase::addGun(const GunRecord& gun) {
    // Eleven placeholders for the eleven values of gunValues; gunid gets no value here.
    write(QStringLiteral("INSERT into guns(category,makemodel,cartridge,sightheight,barrellength,"
                         "scopeprecision,gunweight,barreltwist,barrelmaker,scopemaker,comments)"
                         "values(?,?,?,?,?,?,?,?,?,?,?)"),
          gunValues(gun));
}

void UserDatabase::updateGun(const GunRecord& gun, const QString& gunId) {
    write(QStringLiteral("UPDATE guns set category=?, makemodel=?, cartridge=?, sightheight=?, "
                         "barrellength=?, scopeprecision=?, gunweight=?, barreltwist=?, "
                         "barrelmaker=?, scopemaker=?, comments=? WHERE gunid=?"),
          gunValues(gun) << bindableText(gunId));
}

void UserDatabase::deleteGun(const QString& gunId) {
    write(QStringLiteral("DELETE from guns WHERE gunid=?"), bindable({gunId}));
}

void UserDatabase::addLoad(const LoadRecord& load) {
    write(QStringLiteral("INSERT into loads(gunid,loaddes,bullmnf,bullstyle,bw,bc,mv,oal,moa,"
                         "casemake,powder,primer,charge,comments,dragf)"
                         "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
          loadValues(load));
}

void UserDatabase::updateLoad(const LoadRecord& load, const QString& loadId) {
    write(QStringLiteral("UPDATE loads set gunid=?, loaddes=?, bullmnf=?, bullstyle=?, bw=?, "
                         "bc=?, mv=?, oal=?, moa=?, casemake=?, powder=?, primer=?, charge=?, "
                         "comments=?, dragf=? WHERE loadid=?"),
          loadValues(load) << bindableText(loadId));
}

void UserDatabase::deleteLoad(const QString& loadId) {
    write(QStringLiteral("DELETE from loads WHERE loadid=?"), bindable({loadId}));
}
