-- The user database mydata.sqlite as a new installation gets it: the tables of
-- guns and loads, the one usersettings row and an example gun with one load to
-- start from. The build creates the file from this text only when the data
-- folder has none, so nothing here ever reaches an existing user's records.
--
-- Every value is TEXT: the windows store numbers as the user typed them
-- ("1.50" comes back as "1.50") and convert them only where they use them.

-- Raised whenever this schema changes, so a later version can tell which one an
-- older file was made with.
PRAGMA user_version = 1;

-- AUTOINCREMENT keeps a deleted gun's or load's id from ever being handed to a
-- new row, so a stale id held in usersettings can never name a different record.
CREATE TABLE guns (
    gunid          INTEGER PRIMARY KEY AUTOINCREMENT,
    category       TEXT,
    makemodel      TEXT,
    cartridge      TEXT,
    sightheight    TEXT,
    barrellength   TEXT,
    scopeprecision TEXT,
    gunweight      TEXT,
    barreltwist    TEXT,
    barrelmaker    TEXT,
    scopemaker     TEXT,
    comments       TEXT
);

-- loads.gunid names its gun as text; deleting a gun deliberately leaves its
-- loads in place, so there is no foreign key.
CREATE TABLE loads (
    loadid    INTEGER PRIMARY KEY AUTOINCREMENT,
    gunid     TEXT,
    loaddes   TEXT,
    bullmnf   TEXT,
    bullstyle TEXT,
    bw        TEXT,
    bc        TEXT,
    mv        TEXT,
    oal       TEXT,
    moa       TEXT,
    casemake  TEXT,
    powder    TEXT,
    primer    TEXT,
    charge    TEXT,
    comments  TEXT,
    dragf     TEXT
);

-- The user's state: read by position at start-up and written back by name at
-- exit, so these 73 columns must stay in exactly this order.
CREATE TABLE usersettings (
    gunid            TEXT,
    loadid           TEXT,
    targetd          TEXT,
    zerod            TEXT,
    firinga          TEXT,
    units            TEXT,
    switchunits      TEXT,
    dragf            TEXT,
    targetsize       TEXT,
    targetspeed      TEXT,
    scopep           TEXT,
    powderc          TEXT,
    gunweight        TEXT,
    mv               TEXT,
    bc               TEXT,
    bw               TEXT,
    sightheight      TEXT,
    lblloaddes       TEXT,
    lblmnf           TEXT,
    lblbc            TEXT,
    lblBullStyle     TEXT,
    mainwincaption   TEXT,
    casetype         TEXT,
    primertype       TEXT,
    powdertype       TEXT,
    altitude         TEXT,
    temp             TEXT,
    windspeed        TEXT,
    humidity         TEXT,
    pressure         TEXT,
    winddirection    TEXT,
    showwinddrift    TEXT,
    lblmv            TEXT,
    vitalzone        TEXT,
    customvz         TEXT,
    checkedzone      TEXT,
    showwdMOA        TEXT,
    zeroadjmode      TEXT,
    showwd           TEXT,
    showzeroadj      TEXT,
    sBR              TEXT,
    gmode            TEXT,
    showgraphS       TEXT,
    showrangeS       TEXT,
    showgraphD       TEXT,
    showrangeD       TEXT,
    showgraphT       TEXT,
    showrangeT       TEXT,
    bw1              TEXT,
    mv1              TEXT,
    bc1              TEXT,
    bw2              TEXT,
    mv2              TEXT,
    bc2              TEXT,
    bw3              TEXT,
    mv3              TEXT,
    bc3              TEXT,
    cltargetrange    TEXT,
    clzerorange      TEXT,
    loaddesA         TEXT,
    loaddesB         TEXT,
    loaddesC         TEXT,
    checkA           TEXT,
    checkB           TEXT,
    checkC           TEXT,
    clballisticvalue TEXT,
    dftargetrangeY   TEXT,
    dftargetrangeM   TEXT,
    dfzerorangeY     TEXT,
    dfzerorangeM     TEXT,
    tsUnits          TEXT,
    uc               TEXT,
    guncat           TEXT
);

-- The example gun and its load: a scoped .308 bolt rifle with factory match
-- ammunition. Factory ammunition has no powder charge to state; the recoil
-- window asks for an approximate one when it meets the text "Factory".
INSERT INTO guns (gunid, category, makemodel, cartridge, sightheight, barrellength,
                  scopeprecision, gunweight, barreltwist, barrelmaker, scopemaker, comments)
VALUES ('1', 'Centerfire', 'Example Bolt Rifle', '308 Winchester', '1.5', '24',
        '1/4 MOA (0.26 inches)', '9', '1-10', '', '',
        'An example to start from: edit it to match your own rifle, or add your guns and delete this one.');

INSERT INTO loads (loadid, gunid, loaddes, bullmnf, bullstyle, bw, bc, mv, oal, moa,
                   casemake, powder, primer, charge, comments, dragf)
VALUES ('1', '1', '168gr Match Factory Load', 'Example Factory Ammunition', 'HPBT Match',
        '168', '0.462', '2650', '', '',
        'Factory', 'Factory', 'Factory', 'Factory',
        'An example to start from: chronograph your own ammunition and enter its real muzzle velocity.',
        'G1');

-- Row 1 of usersettings, column by column. Texts that other windows would write
-- when the example gun and load are applied are written exactly as they would
-- write them, so the first start shows the same as after applying them.
INSERT INTO usersettings (rowid,
    gunid, loadid, targetd, zerod, firinga, units, switchunits, dragf, targetsize,
    targetspeed, scopep, powderc, gunweight, mv, bc, bw, sightheight, lblloaddes,
    lblmnf, lblbc, lblBullStyle, mainwincaption, casetype, primertype, powdertype,
    altitude, temp, windspeed, humidity, pressure, winddirection, showwinddrift,
    lblmv, vitalzone, customvz, checkedzone, showwdMOA, zeroadjmode, showwd,
    showzeroadj, sBR, gmode, showgraphS, showrangeS, showgraphD, showrangeD,
    showgraphT, showrangeT, bw1, mv1, bc1, bw2, mv2, bc2, bw3, mv3, bc3,
    cltargetrange, clzerorange, loaddesA, loaddesB, loaddesC, checkA, checkB, checkC,
    clballisticvalue, dftargetrangeY, dftargetrangeM, dfzerorangeY, dfzerorangeM,
    tsUnits, uc, guncat)
VALUES (1,
    -- current gun and load: the example rows above
    '1', '1',
    -- target range, zero range (yards) and a level shot
    '100', '200', '0',
    -- yards: unit factor 1
    'Yards', '1',
    -- drag model code of the load: 1 is G1
    '1',
    -- target kind code 10: the 10-inch ring target with 0.5-inch rings
    '10',
    -- moving-target speed 10, in the unit tsUnits names below (2 = miles per hour)
    '10',
    -- the gun's scope click value
    '1/4 MOA (0.26 inches)',
    -- powder charge and gun weight (lbs) of the example gun and load
    'Factory', '9',
    -- muzzle velocity (ft/s), ballistic coefficient, bullet weight (gr), sight height (in)
    '2650', '0.462', '168', '1.5',
    -- the main window's load labels and caption
    '168gr Match Factory Load',
    'Manufacturer: Example Factory Ammunition',
    'Ballistic Coefficient: 0.462',
    'Bullet Style: 168gr HPBT Match',
    'Example Bolt Rifle: 308 Winchester',
    -- case, primer and powder of the load
    'Factory', 'Factory', 'Factory',
    -- conditions as "Standard Atmosphere" sets them: 0 ft, 59 F, a 5 mph wind,
    -- 0 % humidity, 29.92 inHg, the wind from 90 degrees (3 o'clock)
    '0', '59', '5', '0', '29.92', '90',
    -- drift display off
    'NO',
    'Muzzle Velocity: 2650fps',
    -- optimiser: the 6-inch whitetail zone (vz3); 8 inches waits in the custom field
    '6', '8', 'vz3',
    -- report: drift in inches, zero adjustment in clicks
    'inches', 'clicks',
    -- showwd: kept for the file format, read by nothing
    '',
    '(Clicks)',
    -- report range: 100-yard steps out to 1000
    'mnu1000100',
    -- graph: single-load mode; bullet path out to 1000 in every mode
    '1', 'Path', '1000', 'Path', '1000', 'Path', '1000',
    -- comparison loads A, B and C (weight gr, velocity ft/s, G1 coefficient): the
    -- example load and two other common .308 bullet weights
    '168', '2650', '0.462',
    '150', '2820', '0.409',
    '175', '2600', '0.505',
    -- comparison target and zero range
    '300', '200',
    '168gr Match Factory Load',
    '150gr Soft Point',
    '175gr Match',
    'True', 'True', 'True',
    'Path',
    -- settings dialog: default target and zero ranges for yards and for metres
    '100', '100', '200', '200',
    '2',
    -- uc: kept for the file format, read by nothing
    '',
    'Centerfire');
