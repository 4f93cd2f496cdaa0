#pragma once
// The user's guns and loads in mydata.sqlite, and every statement the record windows
// run on them. My Guns and My Loads each own one UserDatabase (their connection);
// the gun and load editors write through their list window's one.
//
//   connect()                 before each list fill; a failure is shown, not raised
//   select...()               reads: a failure is shown and reads as no rows
//   add/update/delete...()    writes: a failure raises RecordWriteError, so the caller
//                             stops where it is and the user keeps what was typed
//
// Every value travels as a bound parameter and every column comes back as text, so
// an apostrophe, a line break or any other character is stored and read back exactly.

#include "Database.h"
#include "ProgramEnd.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A row of table guns, columns in table order.
struct GunRecord {
    QString gunid;
    QString category;
    QString makemodel;
    QString cartridge;
    QString sightheight;
    QString barrellength;
    QString scopeprecision;
    QString gunweight;
    QString barreltwist;
    QString barrelmaker;
    QString scopemaker;
    QString comments;
};

// A row of table loads, columns in table order.
struct LoadRecord {
    QString loadid;
    QString gunid;
    QString loaddes;
    QString bullmnf;
    QString bullstyle;
    QString bw;
    QString bc;
    QString mv;
    QString oal;
    QString moa;
    QString casemake;
    QString powder;
    QString primer;
    QString charge;
    QString comments;
    QString dragf;
};

// The columns of the tables guns and loads, in table order: "SELECT *" reads them by
// position.
const QStringList& gunColumnNames();
const QStringList& loadColumnNames();

// A write that the database refused; the message is the one the user sees.
class RecordWriteError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// The data folder as start-up stored it in the store (the executable's folder until
// then): mydata.sqlite and the record sheets live there.
QString recordsDataFolder();

// The six gun categories; a category's item index in every category list is its
// position here.
const QStringList& gunCategories();
// The item index of a category name, -1 for a text that is not one.
int gunCategoryIndex(const QString& category);

class UserDatabase {
public:
    UserDatabase() = default;
    UserDatabase(const UserDatabase&) = delete;
    UserDatabase& operator=(const UserDatabase&) = delete;

    // Opens mydata.sqlite in the data folder unless the connection is open. The file
    // must exist: it is never created. A failure shows "Exception raised with message"
    // followed directly by the error, and the next read reports it again.
    void connect();
    void close();
    bool isOpen() const { return db_.has_value(); }

    // Reads. Each failure shows "Exception raised with message: " and the error, and
    // gives no rows. A read on a closed connection opens it first.

    // gunid, makemodel, cartridge, sightheight, gunweight, scopeprecision of the guns
    // of one category (the other fields stay empty).
    std::vector<GunRecord> selectGunsOfCategory(const QString& category);
    // The whole gun row with that id.
    std::optional<GunRecord> selectGun(const QString& gunId);
    // gunid, category, makemodel, cartridge, sightheight, scopeprecision of every gun.
    std::vector<GunRecord> selectAllGuns();
    // loadid, loaddes, bullmnf, bullstyle, bw, bc, mv, casemake, powder, primer, charge,
    // dragf of the loads of one gun.
    std::vector<LoadRecord> selectLoadsOfGun(const QString& gunId);
    // The whole load row with that id.
    std::optional<LoadRecord> selectLoad(const QString& loadId);
    // The category of the gun with that id; "" when there is none or the lookup fails,
    // which is never shown.
    QString lookupGunCategory(const QString& gunId);

    // Writes, each one statement committed on its own. A failure raises
    // RecordWriteError ("Exception raised with message: " and the error).

    // A new gun from every field but gunid; the database assigns the id.
    void addGun(const GunRecord& gun);
    // Every field but gunid of the gun with id gunId.
    void updateGun(const GunRecord& gun, const QString& gunId);
    // The gun only: its loads stay in the table.
    void deleteGun(const QString& gunId);
    // A new load from every field but loadid; the database assigns the id.
    void addLoad(const LoadRecord& load);
    // Every field but loadid of the load with id loadId.
    void updateLoad(const LoadRecord& load, const QString& loadId);
    void deleteLoad(const QString& loadId);

    // The file the connection opens.
    static QString path();

private:
    Database& open();
    std::vector<QStringList> read(const QString& sql, const QStringList& params);
    void write(const QString& sql, const QStringList& params);

    std::optional<Database> db_;
    // A restore closes the connection; the next read or write opens it again.
    ConnectionRegistration registration_{[this] { close(); }};
};
