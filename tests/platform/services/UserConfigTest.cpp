/*
 * Checks how the user configuration takes in a profile and a state file: what loads, what is
 * refused, and how a refusal is reported. The tests share one object, got through getUserConfig(),
 * so a change made by one step is still there for the next one. Profile tests write JSON into
 * dataDir(), call loadProfile() and read the CLoadError. State tests go through setSetting(),
 * saveToFile() and loadState() on the path from stateFile(), then look at the values, the notice
 * and the files left beside it. The last test checks the default window layouts against the list
 * of known panel keys.
 */
#include "support/Fixture.h"

#include "platform/data/SharedConstants.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using casement::test::CasementTest;
using namespace ttservice;

namespace {

// Creates the missing folders first, since QFile does not. WriteOnly truncates, so a path can be
// reused with shorter content. The failed assertion returns from this helper, not from the calling
// test. The bytes are on disk when the call returns, because the destructor of the file closes it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array both for an empty file and for one that can't be opened, so callers compare
// the result with content that is not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small valid profile, changed by each malformed case.
QJsonObject minimalProfile()
{
    TC::CLoadError error;
    QFile file(":/profiles/risk.json");
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Collects panel ids depth first, in the order of the layout tree. A pages element is a leaf that
// gives one id per page; a container joins the lists of its children. Null or another kind of
// element gives an empty list, because both casts then yield null.
QStringList panelKeysOf(const GK::ILayoutElement* element)
{
    if (const auto* pages = dynamic_cast<const GK::CLayoutPages*>(element)) {
        QStringList keys;
        for (const GK::CLayoutPage& page : pages->pages)
            keys << page.panelId;
        return keys;
    }
    QStringList keys;
    if (const auto* container = dynamic_cast<const GK::CLayoutContainer*>(element))
        for (const auto& child : container->children)
            keys << panelKeysOf(child.get());
    return keys;
}

} // namespace

class UserConfigTest : public CasementTest
{};

TEST_F(UserConfigTest, BuiltinProfilesLoadAsSamples)
{
    struct Case
    {
        const char* name;
        int userType;
        // A bit mask of the trade types that have to be present. The check masks the profile's set
        // and compares it with the mask itself, so a profile may hold further types without
        // failing.
        int mustHaveTypes;
        bool revolving, navigation, risk;
    };
    const Case cases[] = {
        {"trader", TC::USER_TYPE_TRADER, TRADER_TYPE_STOCK | TRADER_TYPE_INTERBANK | TRADER_TYPE_BTD, false,
         false, false},
        {"risk", TC::USER_TYPE_300, TRADER_TYPE_RISK_CONTROL, false, false, true},
        {"revolving", TC::USER_TYPE_91, TRADER_TYPE_PORTFOLIO_REVOLVING, true, true, false},
    };
    TC::CUserConfig* config = TC::getUserConfig();
    // The profiles load one after another into the same object. The risk flag has to read false,
    // true, false over the three loads, so a value left over from the profile before would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TC::CLoadError error;
        // Stops the test on failure, since the getters below would otherwise be judged on values
        // that do not come from this profile.
        ASSERT_TRUE(config->loadProfile(c.name, &error)) << error.text().toStdString();
        EXPECT_TRUE(config->isSample());
        EXPECT_EQ(config->getUserType(), c.userType);
        EXPECT_EQ(config->getTraderTypeSet() & c.mustHaveTypes, c.mustHaveTypes);
        EXPECT_EQ(config->isPortfolioRevolving(), c.revolving);
        EXPECT_EQ(config->isNavigationStyle(), c.navigation);
        EXPECT_EQ(config->isRiskTypedUser(), c.risk);
        EXPECT_FALSE(config->getAccountDatas().isEmpty());
        EXPECT_FALSE(config->sampleRecords("orders").isEmpty());
        // The sample password that checkPassword() accepts must not be readable in the stored
        // value.
        EXPECT_FALSE(config->passwordHash().contains("casement-sample"));
    }
}

TEST_F(UserConfigTest, TraderRightsSwitchesAndAccounts)
{
    // No profile is loaded in this test, so what follows rests on the one already in place when
    // the body starts.
    TC::CUserConfig* config = TC::getUserConfig();
    EXPECT_TRUE(config->hasUserAuth(TC::USER_AUTH_QUOTE_GRAPH));
    EXPECT_TRUE(config->hasOrderService());
    EXPECT_TRUE(TC::hasTradeTypeAuth(TRADER_TYPE_INTERBANK));
    EXPECT_FALSE(TC::hasTradeTypeAuth(TRADER_TYPE_RISK_CONTROL));
    // A switch the profile lists is on; one it does not list is off.
    EXPECT_TRUE(luawrapper::LuaModuleCtrl::checkModule({"mdl_tradetype", "mdl_tradetype_stock"}));
    // The same switch name is on with 1 and off with 2 on the next line, so the number takes part
    // in the lookup and the name alone does not decide.
    EXPECT_TRUE(luawrapper::LuaModuleCtrl::checkModule(1, "mdl_order_bank_transfer"));
    EXPECT_FALSE(luawrapper::LuaModuleCtrl::checkModule(2, "mdl_order_bank_transfer"));
    EXPECT_FALSE(luawrapper::LuaModuleCtrl::checkModule("mdl_auth", "mdl_auth_no_such_switch"));

    // A set, so that several accounts of one broker type count once: the profile needs three
    // different types, not just three accounts.
    QSet<int> brokerTypes;
    for (const auto& account : config->getAccountDatas())
        brokerTypes.insert(account->brokerType);
    EXPECT_GE(brokerTypes.size(), 3);
    EXPECT_TRUE(TC::isBrokerTypeMatchTradeType(TC::BROKER_TYPE_STOCK, TRADER_TYPE_STOCK));
    EXPECT_FALSE(TC::isBrokerTypeMatchTradeType(TC::BROKER_TYPE_STOCK, TRADER_TYPE_FUTURE));
    EXPECT_TRUE(TC::isBrokerTypeMatchTradeType(TC::BROKER_TYPE_INTERBANK, TRADER_TYPE_INTERBANK));

    const int list[] = {TC::USER_TYPE_80, TC::USER_TYPE_TRADER, TC::USER_TYPE_LIST_END, TC::USER_TYPE_300};
    EXPECT_TRUE(TC::userTypeInList(TC::USER_TYPE_TRADER, list));
    EXPECT_FALSE(TC::userTypeInList(TC::USER_TYPE_300, list)); // after the end mark
    // Both ways of reaching the configuration have to give the same object; with two objects, a
    // change made through one would be missing from the other.
    EXPECT_EQ(TC::getUserConfig(), utils::CSingletonT<TC::CUserManager>::instance()->getUserConfig());
}

TEST_F(UserConfigTest, PasswordIsCheckedAgainstTheHash)
{
    // The wrong password on the next line differs in the case of one letter, so the comparison
    // must be exact.
    EXPECT_TRUE(TC::getUserConfig()->checkPassword("casement-sample"));
    EXPECT_FALSE(TC::getUserConfig()->checkPassword("casement-Sample"));
    EXPECT_FALSE(TC::getUserConfig()->checkPassword(""));
}

TEST_F(UserConfigTest, MalformedProfilesNameFileAndField)
{
    // One way to break a valid profile. The content is a function, so the bytes are built when the
    // case runs and not when the table is set up.
    struct Case
    {
        const char* what;
        std::function<QByteArray()> content; // null: the file does not exist
        // Path of the refused value as the loader reports it: a dot before an object key, a
        // zero-based index in brackets for a list entry. A bad second entry of tradeTypes gives
        // "tradeTypes[1]".
        const char* field;
    };
    // Turns a change to the profile into a content function. Each call starts from a fresh
    // minimalProfile(), so changes don't add up from case to case. The change is captured by value
    // because the parameter is gone by the time the inner function runs.
    auto with = [](std::function<void(QJsonObject&)> change) {
        return [change] {
            QJsonObject o = minimalProfile();
            change(o);
            return QJsonDocument(o).toJson();
        };
    };
    // Returns a change and not a content function, so its result has to be wrapped in with(). The
    // two helpers after it do that wrapping themselves.
    auto user = [](const char* key, QJsonValue value) {
        return [key, value](QJsonObject& o) {
            // toObject() gives a copy, so the edited object has to be stored back under its key;
            // without that the profile would stay valid. The same copy, edit and store steps recur
            // in the cases below.
            QJsonObject u = o["user"].toObject();
            u[key] = value;
            o["user"] = u;
        };
    };
    auto environment = [with](const char* key, QJsonValue value) {
        return with([key, value](QJsonObject& o) {
            QJsonObject e = o["environment"].toObject();
            e[key] = value;
            o["environment"] = e;
        });
    };
    auto task = [with](const char* key, QJsonValue value) {
        return with([key, value](QJsonObject& o) {
            QJsonObject r = o["records"].toObject();
            // Replaces the whole task list with one record, which is why the expected index is 0.
            // For the key "taskNo" the list names it twice, and the later pair wins, so the bad
            // value replaces the 1.
            r["tasks"] = QJsonArray{QJsonObject{{"taskNo", 1}, {key, value}}};
            o["records"] = r;
        });
    };
    // Apart from the first three, the rows change one thing in a valid profile, so the reported
    // field can be matched exactly. The two costly hashes have the full Argon2id form and differ
    // from a usable one in cost: m counts KiB, so m=4194304 asks for 4194304 x 1024 bytes, or 4
    // GB, and t=4294967295 is the largest 32-bit number of passes.
    const Case cases[] = {
        {"missing file", nullptr, ""},
        {"bad JSON", [] { return QByteArray("{\"format\": 1, \"user\": "); }, ""},
        {"not an object", [] { return QByteArray("[1, 2]"); }, ""},
        {"user type as text", with(user("type", "ninety")), "user.type"},
        {"no user name", with([](QJsonObject& o) {
             QJsonObject u = o["user"].toObject();
             u.remove("name");
             o["user"] = u;
         }),
         "user.name"},
        {"plain password", with(user("passwordHash", "secret")), "user.passwordHash"},
        {"rights not a list", with([](QJsonObject& o) { o["rights"] = "all"; }), "rights"},
        {"unknown trade type", with([](QJsonObject& o) {
             // The first entry is valid, so the expected index 1 shows that the loader names the
             // entry at fault and not the list or its start.
             o["tradeTypes"] = QJsonArray{"STOCK", "MOON"};
         }),
         "tradeTypes[1]"},
        {"switch without catalog", with([](QJsonObject& o) { o["switches"] = QJsonArray{"mdl_auth_x"}; }),
         "switches[0]"},
        {"account broker type as text", with([](QJsonObject& o) {
             QJsonArray accounts = o["accounts"].toArray();
             // Needs at least two accounts in the profile that minimalProfile() reads. Breaking
             // the second one shows that the index in the path follows the entry.
             QJsonObject a = accounts[1].toObject();
             a["brokerType"] = "stock";
             accounts[1] = a;
             o["accounts"] = accounts;
         }),
         "accounts[1].brokerType"},
        {"record not an object", with([](QJsonObject& o) {
             QJsonObject r = o["records"].toObject();
             r["orders"] = QJsonArray{1};
             o["records"] = r;
         }),
         "records.orders[0]"},
        // A user name is a folder name in the data folder: plain letters, digits, '_', '-', '.'.
        {"name climbing out", with(user("name", "../../x")), "user.name"},
        {"empty name", with(user("name", "")), "user.name"},
        {"name '.'", with(user("name", ".")), "user.name"},
        {"name '..'", with(user("name", "..")), "user.name"},
        {"name with a slash", with(user("name", "a/b")), "user.name"},
        {"name with a space", with(user("name", "a b")), "user.name"},
        {"name of 65 bytes", with(user("name", QString(65, 'a'))), "user.name"},
        {"name not ASCII", with(user("name", QStringLiteral("交易员"))), "user.name"},
        {"name ending in a newline", with(user("name", "trader01\n")), "user.name"},
        // Only a well-formed Argon2id hash of bounded cost unlocks.
        {"hash garbage", with(user("passwordHash", "$argon2id$garbage")), "user.passwordHash"},
        {"hash of endless time",
         with(user("passwordHash", "$argon2id$v=19$m=65536,t=4294967295,p=1$KdDE1YBuaKMqZPL9zpRHRg$"
                                   "u0ZosJnrSOB7w1EpZz1tfh3uZJ/JyrtBVMhB2TUD8as")),
         "user.passwordHash"},
        {"hash of 4 GB",
         with(user("passwordHash", "$argon2id$v=19$m=4194304,t=2,p=1$KdDE1YBuaKMqZPL9zpRHRg$"
                                   "u0ZosJnrSOB7w1EpZz1tfh3uZJ/JyrtBVMhB2TUD8as")),
         "user.passwordHash"},
        // Nested fields are checked as the top level is.
        {"trade type -1", with([](QJsonObject& o) { o["tradeTypes"] = QJsonArray{-1}; }), "tradeTypes[0]"},
        {"trade type true", with([](QJsonObject& o) { o["tradeTypes"] = QJsonArray{true}; }),
         "tradeTypes[0]"},
        {"trade type 1.5", with([](QJsonObject& o) {
             o["tradeTypes"] = QJsonArray{"STOCK", 1.5};
         }),
         "tradeTypes[1]"},
        {"trade types of many bits", with([](QJsonObject& o) { o["tradeTypes"] = QJsonArray{123456789}; }),
         "tradeTypes[0]"},
        {"no trade type", with([](QJsonObject& o) { o["tradeTypes"] = QJsonArray{}; }), "tradeTypes"},
        {"process name as number", environment("processName", 1), "environment.processName"},
        {"process name as list", environment("processName", QJsonArray{}), "environment.processName"},
        {"process name as object", environment("processName", QJsonObject{}), "environment.processName"},
        {"concise style as text", environment("conciseStyle", "yes"), "environment.conciseStyle"},
        {"task number as text", task("taskNo", "x"), "records.tasks[0].taskNo"},
        {"task status as text", task("status", "x"), "records.tasks[0].status"},
        {"task command kind as text", task("commandKind", "x"), "records.tasks[0].commandKind"},
        {"task flag as text", task("flag", "x"), "records.tasks[0].flag"},
        {"tab answer as text", with([](QJsonObject& o) {
             o["tradeTypeTabs"] = QJsonObject{{"FUTURE", "no"}};
         }),
         "tradeTypeTabs.FUTURE"},
        {"tab of an unknown type", with([](QJsonObject& o) {
             // Here the key is at fault and its value is a proper boolean, so the names of the
             // tabs have to be checked as well as their answers.
             o["tradeTypeTabs"] = QJsonObject{{"MOON", false}};
         }),
         "tradeTypeTabs.MOON"},
        {"user auth 1.5", with([](QJsonObject& o) { o["userAuths"] = QJsonArray{1.5}; }), "userAuths[0]"},
        {"restart times as text", with([](QJsonObject& o) {
             QJsonObject s = o["settings"].toObject();
             s["restartTimes"] = "x";
             o["settings"] = s;
         }),
         "settings.restartTimes"},
        {"lock seconds as text", with([](QJsonObject& o) {
             QJsonObject s = o["settings"].toObject();
             s["autoLockSeconds"] = "x";
             o["settings"] = s;
         }),
         "settings.autoLockSeconds"},
        {"message pop-up flag as number", with([](QJsonObject& o) {
             QJsonObject s = o["settings"].toObject();
             // Message categories are object keys that happen to be digits, so the path joins the
             // 3 with a dot and not with brackets. The number 1 is no substitute for true.
             s["messages"] = QJsonObject{{"3", QJsonObject{{"twinkle", 1}}}};
             o["settings"] = s;
         }),
         "settings.messages.3.twinkle"},
        {"pop-up count as text", with([](QJsonObject& o) {
             QJsonObject e = o["environment"].toObject();
             e["globalMessageNumber"] = "x";
             o["environment"] = e;
         }),
         "environment.globalMessageNumber"},
        {"warning arriving after 1e300 s", with([](QJsonObject& o) {
             QJsonObject r = o["records"].toObject();
             // 1e300 is a proper JSON number, so this row is refused for its range and not for its
             // type.
             r["riskWarnings"] = QJsonArray{QJsonObject{{"recordId", 1}, {"arriveAfter", 1e300}}};
             o["records"] = r;
         }),
         "records.riskWarnings[0].arriveAfter"},
        {"warning id 1.5", with([](QJsonObject& o) {
             QJsonObject r = o["records"].toObject();
             // A number of the right JSON type, refused because it has a fraction.
             r["riskWarnings"] = QJsonArray{QJsonObject{{"recordId", 1.5}}};
             o["records"] = r;
         }),
         "records.riskWarnings[0].recordId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reference points into the array, so the pointer difference is the row's index and
        // each case gets a file name of its own. The missing-file row is index 0: nothing writes
        // bad-0.json, so the path stays absent.
        const QString path = QDir(dataDir()).filePath(QStringLiteral("bad-%1.json").arg(&c - cases));
        // An empty std::function tests as false, which skips the write.
        if (c.content)
            writeFile(path, c.content());
        TC::CLoadError error;
        EXPECT_FALSE(TC::getUserConfig()->loadProfile(path, &error));
        EXPECT_EQ(error.field, c.field);
        EXPECT_FALSE(error.reason.isEmpty());
        // The text has to stand alone as one line, with both the path and the field in it.
        const QString line = error.text();
        EXPECT_TRUE(line.contains(path)) << line.toStdString();
        EXPECT_TRUE(line.contains(c.field)) << line.toStdString();
        EXPECT_FALSE(line.contains('\n'));
    }
}

TEST_F(UserConfigTest, PlainUserNamesAndBoundedHashesLoad)
{
    // The accepted side of the name rule: 64 characters load here, while the table above has 65
    // refused. The second name uses the three punctuation marks that the rule allows, along with
    // both letter cases.
    for (const QString& name : {QStringLiteral("trader01"), QStringLiteral("a.b-c_D"), QString(64, 'z')}) {
        SCOPED_TRACE(name.toStdString());
        QJsonObject o = minimalProfile();
        QJsonObject u = o["user"].toObject();
        u["name"] = name;
        o["user"] = u;
        const QString path = QDir(dataDir()).filePath("good.json");
        writeFile(path, QJsonDocument(o).toJson());
        TC::CLoadError error;
        EXPECT_TRUE(TC::getUserConfig()->loadProfile(path, &error)) << error.text().toStdString();
        EXPECT_EQ(TC::getUserConfig()->getUserName(), name);
        // Just the name was changed, so the hash that came with the risk profile must still fit
        // the sample password.
        EXPECT_TRUE(TC::getUserConfig()->checkPassword("casement-sample"));
    }
}

// Neither a FIFO nor a device nor a huge file holds up the start: the profile is read only
// when it is a regular file of at most 16 MB, and the start says why not.
TEST_F(UserConfigTest, ProfileIsReadOnlyFromABoundedRegularFile)
{
    const QString fifo = QDir(dataDir()).filePath("fifo.json");
    // A plain open of a FIFO for reading blocks until a writer comes, and none does here. A loader
    // that opened the path before looking at its kind could hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = QDir(dataDir()).filePath("zero.json");
    // A symbolic link with a profile's name that leads to a device whose reads never reach an end,
    // so reading until the end would not finish.
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    const QString huge = QDir(dataDir()).filePath("huge.json");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 16777217 bytes, one more than the limit. Resizing sets the length without the test
        // having to write the data.
        ASSERT_TRUE(file.resize(16 * 1024 * 1024 + 1));
    }
    for (const QString& path : {fifo, device, huge}) {
        SCOPED_TRACE(path.toStdString());
        TC::CLoadError error;
        EXPECT_FALSE(TC::getUserConfig()->loadProfile(path, &error));
        EXPECT_TRUE(error.text().contains(path));
        EXPECT_FALSE(error.reason.isEmpty());
    }
}

// The state is read the same way, and a state file that is a link is set aside, never
// read or written through: the file it points at stays as it was.
TEST_F(UserConfigTest, StateThatIsNotAPlainFileIsSetAsideAndNeverWrittenThrough)
{
    TC::CUserConfig* config = TC::getUserConfig();
    const QString path = config->stateFile();
    const QString victim = QDir(dataDir()).filePath("victim.txt");
    writeFile(victim, "victim");
    // Counts afresh on each call. QDir::System is needed because a FIFO is not listed as a plain
    // file; without it the first file set aside would be missed.
    auto asideCount = [&] {
        return QDir(QFileInfo(path).absolutePath())
            .entryList({"state.json.damaged-*"}, QDir::AllEntries | QDir::System)
            .size();
    };
    // mkfifo() and link() don't create folders, and nothing in this test has saved a state yet.
    QDir().mkpath(QFileInfo(path).absolutePath());

    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString notice;
    config->loadState(dataDir(), &notice);
    EXPECT_TRUE(notice.contains(path)) << notice.toStdString();
    EXPECT_EQ(asideCount(), 1);

    // Making a link fails when the name is taken, so this also shows that the load moved the FIFO
    // out of the way.
    ASSERT_TRUE(QFile::link(victim, path));
    config->loadState(dataDir(), &notice);
    EXPECT_TRUE(notice.contains(path)) << notice.toStdString();
    EXPECT_EQ(asideCount(), 2);

    // A link that appears after the start is set aside by the save.
    ASSERT_TRUE(QFile::link(victim, path));
    config->setSetting("marker", "saved");
    ASSERT_TRUE(config->saveToFile());
    // The save must end with a regular file at the state path that holds the new marker, while the
    // target of the link keeps its content.
    EXPECT_EQ(readFile(victim), "victim");
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(readFile(path).contains("saved"));
    EXPECT_EQ(asideCount(), 3);
    // The backup name gets the same treatment as the state itself: saving over an earlier state
    // writes the last good copy there, and following the link would overwrite the victim. The link
    // can be made here because the first save had no good earlier state to keep as a copy.
    ASSERT_TRUE(QFile::link(victim, path + ".bak"));
    config->setSetting("marker", "again");
    ASSERT_TRUE(config->saveToFile());
    EXPECT_EQ(readFile(victim), "victim");
    EXPECT_FALSE(QFileInfo(path + ".bak").isSymLink());
}

// A state field that is wrong is dropped with a notice; the valid ones load.
TEST_F(UserConfigTest, StateFieldsThatAreWrongAreSetAsideWithANotice)
{
    TC::CUserConfig* config = TC::getUserConfig();
    // Two valid entries among wrong ones, to show that a bad field costs itself and not the whole
    // object. The wrong ones differ in kind: text in place of a number, a number out of range, and
    // a hash that can't be parsed.
    const QJsonObject settings{
        {"marker", "kept"},
        {"autoLock", true},
        {"autoLockSeconds", "x"},
        {"restartTimes", "x"},
        {"configuredIntervalA", 1e300},
        {"passwordHash", "$argon2id$garbage"},
    };
    writeFile(
        config->stateFile(),
        QJsonDocument(QJsonObject{{"version", 1}, {"user", config->getUserName()}, {"settings", settings}})
            .toJson());
    QString notice;
    config->loadState(dataDir(), &notice);
    EXPECT_EQ(config->setting("marker").toString(), "kept");
    EXPECT_TRUE(config->setting("autoLock").toBool());
    // What is left is the profile's value, if any.
    EXPECT_NE(config->setting("autoLockSeconds"), QVariant("x"));
    EXPECT_NE(config->setting("restartTimes"), QVariant("x"));
    EXPECT_NE(config->setting("passwordHash"), QVariant("$argon2id$garbage"));
    // The refused 1e300 must not come through: the getter gives 3.0 instead.
    EXPECT_DOUBLE_EQ(config->configuredIntervalA(), 3.0);
    for (const char* field : {"settings.autoLockSeconds", "settings.restartTimes", "settings.passwordHash",
                              "settings.configuredIntervalA"})
        EXPECT_TRUE(notice.contains(QLatin1String(field))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(config->stateFile())) << notice.toStdString();
}

// The main window is made from the main group's record: a state that lacks it, whether its
// layout map is empty or holds a copy's record only, takes it from the defaults and keeps the rest.
TEST_F(UserConfigTest, AStateWithoutTheMainRecordTakesItFromTheDefaults)
{
    TC::CUserConfig* config = TC::getUserConfig();
    // A valid record taken from group 0, stored below under the key "1". Layout keys in the state
    // are group ids written as text.
    const QJsonObject copy = config->layoutSetting(0).toJson();
    const struct
    {
        const char* what;
        QJsonObject layouts;
    } cases[] = {{"empty", {}}, {"only a copy", {{"1", copy}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(config->stateFile(),
                  QJsonDocument(
                      QJsonObject{{"version", 1}, {"user", config->getUserName()}, {"layouts", c.layouts}})
                      .toJson());
        QString notice;
        config->loadState(dataDir(), &notice);
        // A missing main record is filled in silently; it does not count as damage to report.
        EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
        ASSERT_TRUE(config->layoutSettings().contains(0));
        EXPECT_FALSE(config->layoutSetting(0).typedLayouts.isEmpty());
        // The record of group 1 must be there exactly when the file had it. With {"1": copy} the
        // result holds 0 and 1; with an empty map group 1 must not appear.
        EXPECT_EQ(config->layoutSettings().contains(1), !c.layouts.isEmpty());
    }
}

TEST_F(UserConfigTest, StateRoundTrip)
{
    TC::CUserConfig* config = TC::getUserConfig();
    config->setSetting("configuredIntervalA", 7.5);
    // One entry is switched off and its neighbour left alone, so the checks after the load can
    // tell "qte" off from "odr" still on. The message categories 5 and 4 are paired in the same
    // way.
    config->setAlwaysShown(TRADER_TYPE_STOCK, "qte", false);
    config->setMsgSettingPopDialog(5, false);
    config->setMsgSettingPopDialog(-1, false); // an unknown category changes nothing
    config->appendSelectCode(TRADER_TYPE_STOCK, "600000");
    config->hedgeExpressions().insert("IF-IH");
    ASSERT_TRUE(config->layoutSettings().contains(0));
    ASSERT_TRUE(config->saveLayoutToTemplate(0, TRADER_TYPE_STOCK, QStringLiteral("早盘")));
    // A copy by value, taken after the template is saved, so the comparison after the load is made
    // against the record as it stood before the save.
    const TC::CPanelGroupLayoutSetting layout = config->layoutSetting(0);
    QString error;
    ASSERT_TRUE(config->saveToFile(&error)) << error.toStdString();

    QString notice;
    config->loadState(dataDir(), &notice);
    EXPECT_TRUE(notice.isEmpty());
    EXPECT_DOUBLE_EQ(config->configuredIntervalA(), 7.5);
    EXPECT_FALSE(config->isAlwaysShown(TRADER_TYPE_STOCK, "qte"));
    EXPECT_TRUE(config->isAlwaysShown(TRADER_TYPE_STOCK, "odr"));
    EXPECT_FALSE(config->getMsgSetting(5).popDialog);
    EXPECT_TRUE(config->getMsgSetting(4).popDialog);
    EXPECT_EQ(config->getCodeSetByTradeType(TRADER_TYPE_STOCK), QSet<QString>{"600000"});
    EXPECT_TRUE(config->hedgeExpressions().contains("IF-IH"));
    EXPECT_EQ(config->getTypedTemplates(TRADER_TYPE_STOCK), QStringList{QStringLiteral("早盘")});
    EXPECT_TRUE(config->layoutSetting(0) == layout);
    const QJsonObject saved = QJsonDocument::fromJson(readFile(config->stateFile())).object();
    EXPECT_EQ(saved.value("version").toInt(), TC::CUserConfig::kStateVersion);
}

TEST_F(UserConfigTest, DamagedStateIsSetAsideAndTheLastGoodCopyUsed)
{
    TC::CUserConfig* config = TC::getUserConfig();
    config->setSetting("marker", "first");
    ASSERT_TRUE(config->saveToFile());
    config->setSetting("marker", "second");
    ASSERT_TRUE(config->saveToFile()); // the first save is now the last good copy
    const QString path = config->stateFile();
    // JSON cut off in the middle of a value, as a write that stopped half way would leave it, so
    // it can't be parsed.
    const QByteArray garbage("{\"version\": 1, \"layouts\": [tru");

    struct Case
    {
        const char* what;
        bool withBackup;
        const char* expectedMarker;
        // Part of the notice that tells the user which source was used: the last saved copy or the
        // default settings.
        const char* noticePart;
    };
    const Case cases[] = {
        {"with the last good copy", true, "first", "上次保存的副本"},
        {"without a copy", false, "", "默认设置"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, because the load before has moved the damaged file aside.
        // The marker "second" was in that file alone, so falling back to the copy gives "first".
        writeFile(path, garbage);
        if (!c.withBackup)
            QFile::remove(path + ".bak");
        QString notice;
        config->loadState(dataDir(), &notice);
        EXPECT_EQ(config->setting("marker").toString(), c.expectedMarker);
        EXPECT_TRUE(notice.contains(path)) << notice.toStdString();
        EXPECT_TRUE(notice.contains(c.noticePart)) << notice.toStdString();
        // The damaged file is kept aside, byte for byte.
        const QStringList aside =
            QDir(QFileInfo(path).absolutePath()).entryList({"state.json.damaged-*"}, QDir::Files, QDir::Name);
        ASSERT_FALSE(aside.isEmpty());
        // Which of the files set aside sorts last does not matter, since both cases write the same
        // bytes.
        EXPECT_EQ(readFile(QFileInfo(path).absoluteDir().filePath(aside.last())), garbage);
        // Loading frees the state path but does not write a new state there; that waits for a
        // save.
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // Starting from the defaults still gives the main group a layout of a held trade type.
    EXPECT_TRUE(config->layoutSetting(0).typedLayouts.contains(TRADER_TYPE_STOCK));
}

TEST_F(UserConfigTest, FailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    TC::CUserConfig* config = TC::getUserConfig();
    config->setSetting("marker", "kept");
    ASSERT_TRUE(config->saveToFile());
    const QString path = config->stateFile();
    // The exact bytes of a good save, to be compared after the failed one, so that even a partly
    // written file would show.
    const QByteArray before = readFile(path);
    const QString folder = QFileInfo(path).absolutePath();

    // An unwritable folder; file writes are also capped, since the owner of the
    // test may be allowed to write anywhere.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // A write past the size limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored the write fails with an error, which saveToFile() can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Starts from the old limits so that the hard limit stays as it was. Lowering it too could
    // leave the process without the right to raise the soft one again.
    rlimit capped = old;
    capped.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &capped);

    config->setSetting("marker", "lost");
    QString error;
    // Kept in a variable and judged after the limit and the permissions are restored. The limit
    // holds for the whole process, so it would also hit other files written in the meantime, and
    // the folder has to be writable again for its files to be removed.
    const bool saved = config->saveToFile(&error);
    setrlimit(RLIMIT_FSIZE, &old);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(readFile(path), before);
}

TEST_F(UserConfigTest, DefaultLayoutsExistForEveryTradeType)
{
    QVector<int> types(allTraderTypes.begin(), allTraderTypes.end());
    types << TRADER_TYPE_INTEGRATED; // the data-query view (0x10000) is among the trade types
    for (int type : types) {
        SCOPED_TRACE(traderTypeName(type).toStdString());
        QFile file(QStringLiteral(":/layouts/%1.json").arg(traderTypeName(type)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Collects what fromJson() objects to while it still returns a layout, so a built-in file
        // must pass with an empty list and not just parse.
        QStringList problems;
        const TC::CTypedLayoutSetting layout =
            TC::CTypedLayoutSetting::fromJson(QJsonDocument::fromJson(file.readAll()).object(), &problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join("; ").toStdString();
        // Has to stop the test when it fails, because first() on an empty list is not allowed.
        ASSERT_EQ(layout.windows.size(), 1);
        const TC::CLayoutWindow& main = layout.windows.first();
        EXPECT_TRUE(main.isMainWindow);
        ASSERT_NE(main.tree(), nullptr);
        const QStringList keys = panelKeysOf(main.tree());
        EXPECT_GE(keys.size(), 2);
        // std::find() returns the end of the key table for an unknown key, so a panel id in a
        // layout file that is not in the table fails here under its own name.
        for (const QString& key : keys)
            EXPECT_NE(std::find(std::begin(TC::g_panelKeys), std::end(TC::g_panelKeys), key),
                      std::end(TC::g_panelKeys))
                << key.toStdString();
        // Fits a 1366x768 screen.
        EXPECT_LE(main.geometry.right(), 1366);
        EXPECT_LE(main.geometry.bottom(), 768);
        EXPECT_FALSE(TC::defaultTypedLayout(type).windows.isEmpty());
    }
    TC::CPanelGroupLayoutSetting record;
    ASSERT_TRUE(TC::CSyncUserConfig().getDefaultLayoutSetting(record));
    // One layout per type in the list, the added integrated type included, so a type left out of
    // the default record shows as a difference in size.
    EXPECT_EQ(record.typedLayouts.size(), types.size());

    // With the map emptied, the load from the defaults has to create the record of group 3 itself,
    // give it its id and fill in the default layout of the requested type.
    TC::getUserConfig()->layoutSettings().clear();
    TC::getUserConfig()->loadLayoutFromDefault(3, TRADER_TYPE_BTD);
    EXPECT_EQ(TC::getUserConfig()->layoutSetting(3).groupId, 3);
    EXPECT_TRUE(TC::getUserConfig()->layoutSetting(3).typedLayouts.value(TRADER_TYPE_BTD) ==
                TC::defaultTypedLayout(TRADER_TYPE_BTD));
}
