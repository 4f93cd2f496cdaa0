-- The ammunition and bullet library abdb.sqlite: one table per search type, filled
-- at build time from the CSV files in data/library/. The program only reads it.
--
-- The search window reads a row by position: 0 maker, 1 description, 2 bullet
-- weight (grains), 4 ballistic coefficient (G1), 5 muzzle velocity (ft/s).
-- Cartridge, the searched value, stands in position 3: a cartridge name in its
-- search form, or for bullets a diameter text such as "0.308".
--
-- The numbers are typed, so a result sorts as numbers (55 gr before 150 gr when
-- ascending) and a typed weight filter of "150" finds a stored 150. The checks
-- make the build fail on a CSV value that is not a number, rather than let SQLite
-- keep it as text that would sort among the numbers.

PRAGMA user_version = 1;

CREATE TABLE ammo (
    mnf       TEXT    NOT NULL,
    descr     TEXT    NOT NULL,
    BulWg     INTEGER NOT NULL CHECK (typeof(BulWg) = 'integer'),
    Cartridge TEXT    NOT NULL,
    BallCoeff REAL    NOT NULL CHECK (typeof(BallCoeff) = 'real'),
    MuzzVel   INTEGER CHECK (MuzzVel IS NULL OR typeof(MuzzVel) = 'integer')
);

CREATE TABLE bullet (
    mnf       TEXT    NOT NULL,
    descr     TEXT    NOT NULL,
    BulWg     INTEGER NOT NULL CHECK (typeof(BulWg) = 'integer'),
    Cartridge TEXT    NOT NULL,
    BallCoeff REAL    NOT NULL CHECK (typeof(BallCoeff) = 'real'),
    MuzzVel   INTEGER CHECK (MuzzVel IS NULL OR typeof(MuzzVel) = 'integer')
);

CREATE TABLE rimfire (
    mnf       TEXT    NOT NULL,
    descr     TEXT    NOT NULL,
    BulWg     INTEGER NOT NULL CHECK (typeof(BulWg) = 'integer'),
    Cartridge TEXT    NOT NULL,
    BallCoeff REAL    NOT NULL CHECK (typeof(BallCoeff) = 'real'),
    MuzzVel   INTEGER CHECK (MuzzVel IS NULL OR typeof(MuzzVel) = 'integer')
);

CREATE TABLE muzzload (
    mnf       TEXT    NOT NULL,
    descr     TEXT    NOT NULL,
    BulWg     INTEGER NOT NULL CHECK (typeof(BulWg) = 'integer'),
    Cartridge TEXT    NOT NULL,
    BallCoeff REAL    NOT NULL CHECK (typeof(BallCoeff) = 'real'),
    MuzzVel   INTEGER CHECK (MuzzVel IS NULL OR typeof(MuzzVel) = 'integer')
);

CREATE TABLE shotgun (
    mnf       TEXT    NOT NULL,
    descr     TEXT    NOT NULL,
    BulWg     INTEGER NOT NULL CHECK (typeof(BulWg) = 'integer'),
    Cartridge TEXT    NOT NULL,
    BallCoeff REAL    NOT NULL CHECK (typeof(BallCoeff) = 'real'),
    MuzzVel   INTEGER CHECK (MuzzVel IS NULL OR typeof(MuzzVel) = 'integer')
);

-- Every search names a cartridge and often a maker.
CREATE INDEX ammo_cartridge_mnf ON ammo (Cartridge, mnf);
CREATE INDEX bullet_cartridge_mnf ON bullet (Cartridge, mnf);
CREATE INDEX rimfire_cartridge_mnf ON rimfire (Cartridge, mnf);
CREATE INDEX muzzload_cartridge_mnf ON muzzload (Cartridge, mnf);
CREATE INDEX shotgun_cartridge_mnf ON shotgun (Cartridge, mnf);
