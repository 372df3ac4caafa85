// The user's own state: read at start, written atomically, with the last good
// copy kept beside it. A damaged file is set aside, never overwritten.

#include "platform/services/UserConfig.h"

#include "platform/dock/Dock.h"
#include "platform/services/Environment.h"
#include "platform/services/ProfileSchema.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/BoundedFile.h"
#include "platform/utils/Clock.h"
#include "platform/utils/Log.h"
#include "platform/utils/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace TC {

namespace {

const char* const kStateFileName = "state.json";
const char* const kBackupSuffix = ".bak";
// The bound serves both the load at start and the read of the previous state before a save.
constexpr qint64 kMaxStateBytes = qint64(64) * 1024 * 1024;
constexpr unsigned kStateMode = 0600;
// Message categories are numbered 0 to 15; -1 stands for an unknown category and is ignored.
constexpr int kMessageCategories = 16;

// JSON object names are strings, so key 3 is written as "3"; forIntKeys turns it back. The
// caller's toJson decides the form of each value.
template <typename Value, typename ToJson>
QJsonObject intMapToJson(const QMap<int, Value>& map, ToJson toJson)
{
    QJsonObject out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out.insert(QString::number(it.key()), toJson(it.value()));
    return out;
}

// A QSet has no fixed order. Sorting makes equal sets give equal bytes, which saveToFile relies on
// when it compares the new state with the one on disk.
QJsonArray setToJson(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return QJsonArray::fromStringList(list);
}

// An absent or non-array value gives an empty set, so optional fields need no test of their own;
// duplicates collapse.
QSet<QString> setFromJson(const QJsonValue& value)
{
    QSet<QString> out;
    const QJsonArray items = value.toArray();
    for (const QJsonValue& v : items)
        out.insert(v.toString());
    return out;
}

// Walks an object keyed by decimal integers; false when a key is not one or a value is not an object/array.
template <typename Fn> bool forIntKeys(const QJsonValue& value, QJsonValue::Type type, Fn fn)
{
    // An absent map counts as empty, so a state file may leave it out.
    if (value.isUndefined())
        return true;
    if (!value.isObject())
        return false;
    const QJsonObject o = value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool ok = false;
        // The whole name must be a number: "12" passes, "12a" fails. The value must have exactly
        // the type asked for.
        const int key = it.key().toInt(&ok);
        if (!ok || it.value().type() != type)
            return false;
        // Entries before a bad one have already been handed over when the walk fails, so the
        // caller has to discard what they filled.
        fn(key, it.value());
    }
    return true;
}

} // namespace

QString CUserConfig::stateFile() const
{
    const QString base = m_dataDir.isEmpty() ? getVroAppDataDir() : m_dataDir;
    // Both arguments go in with one arg call, so a "%2" inside the user name stays plain text.
    return QDir(base).filePath(QStringLiteral("users/%1/%2").arg(m_userName, kStateFileName));
}

// Clears what stateFromJson fills, and nothing of the profile. Several of those members are added
// to rather than replaced, so a new member of the state must be cleared here too, or a second load
// would mix two files.
void CUserConfig::resetState()
{
    m_layouts.clear();
    m_templates.clear();
    m_state.clear();
    m_alwaysShown.clear();
    m_msgPopDialog.clear();
    m_selectCodes.clear();
    m_hedgeExpressions.clear();
    m_customWindows.clear();
    m_quoteGroupLayouts.clear();
}

void CUserConfig::fillDefaultLayouts()
{
    // The main group's record, with the defaults of the trade types the user holds only.
    CPanelGroupLayoutSetting main;
    if (!CSyncUserConfig().getDefaultLayoutSetting(main))
        return;
    // The loop header has no increment: erase invalidates the current iterator and returns the
    // next one, so each branch supplies its own step.
    for (auto it = main.typedLayouts.begin(); it != main.typedLayouts.end();)
        it = hasSetTraderType(it.key()) ? std::next(it) : main.typedLayouts.erase(it);
    m_layouts.insert(main.groupId, main);
}

// The counterpart of stateFromJson: a field added or renamed here needs the same name there, or it
// is lost at the next load. Both saveToFile and saveToString take their content from here.
QJsonObject CUserConfig::stateToJson() const
{
    QJsonObject templates;
    for (auto it = m_templates.begin(); it != m_templates.end(); ++it) {
        QJsonObject named;
        for (auto t = it.value().begin(); t != it.value().end(); ++t)
            named.insert(t.key(), t.value().toJson());
        templates.insert(QString::number(it.key()), named);
    }
    QJsonObject custom;
    for (auto it = m_customWindows.begin(); it != m_customWindows.end(); ++it)
        custom.insert(it.key(), it.value().toJson());
    QJsonArray quoteGroup;
    for (const CPanelGroupLayoutSetting& record : m_quoteGroupLayouts)
        quoteGroup.append(record.toJson());
    return QJsonObject{
        {"version", kStateVersion},
        {"user", m_userName},
        {"layouts", intMapToJson(m_layouts, [](const CPanelGroupLayoutSetting& s) { return s.toJson(); })},
        {"templates", templates},
        {"settings", QJsonObject::fromVariantMap(m_state)},
        {"alwaysShown", intMapToJson(m_alwaysShown,
                                     [](const QMap<QString, bool>& m) {
                                         QJsonObject o;
                                         for (auto it = m.begin(); it != m.end(); ++it)
                                             o.insert(it.key(), it.value());
                                         return o;
                                     })},
        {"msgPopDialog", intMapToJson(m_msgPopDialog, [](bool b) { return QJsonValue(b); })},
        {"selectCodes", intMapToJson(m_selectCodes, setToJson)},
        {"hedgeExpressions", setToJson(m_hedgeExpressions)},
        {"customWindows", custom},
        {"quoteGroup", quoteGroup},
    };
}

// Fills the members directly and knows two grades of error. A wrong version or a container of the
// wrong shape fails the whole file; trouble inside a single record or setting goes to `problems`
// and the load goes on. The caller must empty the members before the call, and again after a
// failure.
bool CUserConfig::stateFromJson(const QJsonObject& root, QStringList* problems)
{
    const QJsonValue version = root.value("version");
    // A missing or textual version is not a double, and toInt gives 0 for a fraction such as 1.5,
    // so these are refused along with versions above kStateVersion.
    if (!version.isDouble() || version.toInt() < 1 || version.toInt() > kStateVersion) {
        *problems << QStringLiteral("version");
        return false;
    }
    auto objectOrAbsent = [&](const char* key) {
        const QJsonValue v = root.value(key);
        if (v.isUndefined() || v.isObject())
            return true;
        *problems << QString::fromLatin1(key);
        return false;
    };
    // The shapes are checked before anything is stored: toObject on a value of another type
    // returns an empty object, and the user's data would vanish without a word.
    for (const char* key :
         {"layouts", "templates", "settings", "alwaysShown", "msgPopDialog", "selectCodes", "customWindows"})
        if (!objectOrAbsent(key))
            return false;
    for (const char* key : {"hedgeExpressions", "quoteGroup"}) {
        if (!root.value(key).isUndefined() && !root.value(key).isArray()) {
            *problems << QString::fromLatin1(key);
            return false;
        }
    }

    // The key decides the group id, whatever id the record itself carries, so map key and record
    // cannot disagree.
    bool ok = forIntKeys(root.value("layouts"), QJsonValue::Object, [&](int id, const QJsonValue& v) {
        CPanelGroupLayoutSetting s = CPanelGroupLayoutSetting::fromJson(v.toObject(), problems);
        s.groupId = id;
        m_layouts.insert(id, s);
    });
    // From here on `ok &&` skips the remaining maps once one has failed. A type whose object holds
    // no names gets no entry, as m_templates[type] is touched only inside the loop.
    ok = ok && forIntKeys(root.value("templates"), QJsonValue::Object, [&](int type, const QJsonValue& v) {
             const QJsonObject named = v.toObject();
             for (auto it = named.begin(); it != named.end(); ++it)
                 m_templates[type].insert(it.key(),
                                          CTypedLayoutSetting::fromJson(it.value().toObject(), problems));
         });
    ok = ok && forIntKeys(root.value("alwaysShown"), QJsonValue::Object, [&](int type, const QJsonValue& v) {
             const QJsonObject keys = v.toObject();
             // A value that is not a boolean is read as shown, the same default isAlwaysShown uses
             // for a key it does not know.
             for (auto it = keys.begin(); it != keys.end(); ++it)
                 m_alwaysShown[type].insert(it.key(), it.value().toBool(true));
         });
    ok = ok &&
         forIntKeys(root.value("msgPopDialog"), QJsonValue::Bool,
                    [&](int category, const QJsonValue& v) { m_msgPopDialog.insert(category, v.toBool()); });
    ok = ok && forIntKeys(root.value("selectCodes"), QJsonValue::Array,
                          [&](int type, const QJsonValue& v) { m_selectCodes.insert(type, setFromJson(v)); });
    if (!ok) {
        *problems << QStringLiteral("a map keyed by number");
        return false;
    }
    // Works on a copy of the settings, since the bad ones are taken out before the rest becomes
    // m_state. Each one is reported with its path and reason and does not fail the file.
    QJsonObject settings = root.value("settings").toObject();
    QList<CFieldProblem> dropped;
    dropBadStateSettings(settings, &dropped);
    for (const CFieldProblem& problem : dropped)
        *problems << problem.path + ' ' + problem.reason;
    m_state = settings.toVariantMap();
    m_hedgeExpressions = setFromJson(root.value("hedgeExpressions"));
    const QJsonObject custom = root.value("customWindows").toObject();
    for (auto it = custom.begin(); it != custom.end(); ++it)
        m_customWindows.insert(it.key(), CLayoutWindow::fromJson(it.value().toObject(), problems));
    const QJsonArray quoteGroup = root.value("quoteGroup").toArray();
    for (const QJsonValue& record : quoteGroup)
        m_quoteGroupLayouts << CPanelGroupLayoutSetting::fromJson(record.toObject(), problems);
    return true;
}

// Reads one state file into the members; false with the reason when it is unusable. The
// parts that were wrong and left out are added to `dropped`.
bool CUserConfig::readStateFile(const QString& path, QString* reason, QStringList* dropped)
{
    QByteArray bytes;
    if (!utils::readBoundedFile(path, kMaxStateBytes, utils::ELinkPolicy::Refuse, &bytes, reason))
        return false;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    // A parse failure leaves a null document, which is not an object either, so one test covers
    // broken JSON and a valid top-level array; the parse error tells which reason to give.
    if (!doc.isObject()) {
        *reason = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                               : QStringLiteral("not an object");
        return false;
    }
    QStringList problems;
    // The members are emptied only once the file has been read and parsed, so a file failing
    // earlier leaves them as they were.
    resetState();
    if (!stateFromJson(doc.object(), &problems)) {
        // stateFromJson may have stored some maps before it met the bad field; none of that
        // half-read state may remain.
        resetState();
        *reason = QStringLiteral("bad field: ") + problems.join(", ");
        return false;
    }
    if (!problems.isEmpty())
        TLOG_INFO("User state %1%: parts dropped: %2%", path, problems.join("; "));
    *dropped << problems;
    // The terminal's main window is made from the main group's record: a state without one
    // (an empty layout map) takes it from the defaults.
    if (!m_layouts.contains(GK::ID_PANEL_GROUP_MAIN))
        fillDefaultLayouts();
    return true;
}

// Tries the state file, then its backup, then the defaults, and stops at the first that works.
// `notice` may be null; it stays empty when there is nothing to tell the user, as at a first start
// with neither file present.
void CUserConfig::loadState(const QString& dataDir, QString* notice)
{
    m_dataDir = dataDir;
    resetState();
    if (notice)
        notice->clear();
    const QString path = stateFile();
    const QString backup = path + kBackupSuffix;
    QString reason;
    QStringList dropped;
    // Captures by reference, so it sees the parts that the later read adds to `dropped`.
    auto droppedNotice = [&](const QString& file) {
        if (notice && !dropped.isEmpty())
            *notice =
                QStringLiteral("用户状态文件 %1 中有无效的字段，已略去: %2").arg(file, dropped.join("; "));
    };
    using utils::entryExists;
    using utils::isOddEntry;
    using utils::setAside;
    // Folders of the state that are links are set aside before any name below them is used.
    QString unreachable;
    // A failure here is only logged: the reads below then fail or find nothing, and the defaults
    // still give the user a state.
    if (!utils::prepareDataFile(path, &unreachable, false))
        TLOG_ERROR("User state folder: %1%", unreachable);
    // Existence is tested first so that a missing file leaves `reason` empty; the code below tells
    // a missing file from a damaged one by that.
    if (entryExists(path) && readStateFile(path, &reason, &dropped)) {
        droppedNotice(path);
        return;
    }

    QString aside;
    if (entryExists(path)) {
        // Moved away before anything else, so that the next save cannot replace the damaged file.
        // An empty result means it could not be moved, and the notice then says so.
        aside = setAside(path);
        TLOG_ERROR("User state %1% is damaged (%2%); set aside as %3%.", path, reason, aside);
    }
    const bool damaged = !reason.isEmpty();
    QString backupReason;
    dropped.clear();
    // The backup is tested for being an odd entry before it is opened. Its failure reason is kept
    // apart from `reason`, which must go on describing the state file.
    if (!isOddEntry(backup) && entryExists(backup) && readStateFile(backup, &backupReason, &dropped)) {
        if (notice)
            *notice =
                damaged ? QStringLiteral("用户状态文件 %1 已损坏 (%2)，已另存为 %3；已从上次保存的副本恢复。")
                              .arg(path, reason, aside.isEmpty() ? QStringLiteral("(无法另存)") : aside)
                        : QStringLiteral("用户状态文件 %1 不存在；已从上次保存的副本恢复。").arg(path);
        return;
    }
    // Reached at a first start too, where `damaged` is false and the defaults are taken without a
    // notice.
    resetState();
    fillDefaultLayouts();
    if (damaged && notice)
        *notice = QStringLiteral("用户状态文件 %1 已损坏 (%2)，已另存为 %3；已使用默认设置。")
                      .arg(path, reason, aside.isEmpty() ? QStringLiteral("(无法另存)") : aside);
}

// The same content as saveToFile writes, but indented for reading; toJson returns UTF-8, hence
// fromUtf8.
QString CUserConfig::saveToString() const
{
    return QString::fromUtf8(QJsonDocument(stateToJson()).toJson(QJsonDocument::Indented));
}

// The order matters: folders first, then odd entries moved away, then the old content read, the
// new state written, and last the old content stored as the backup. The result tells whether the
// state itself was written.
bool CUserConfig::saveToFile(QString* error)
{
    const QString path = stateFile();
    const QString backup = path + kBackupSuffix;
    // Logs, passes the reason on and returns false, so each error path is a single return
    // statement.
    auto failed = [&](const QString& why) {
        TLOG_ERROR("Saving the user state failed: %1%", why);
        if (error)
            *error = why;
        return false;
    };
    // The folders on the way become real ones first (a link there is set aside), so that the
    // names below reach only the data folder.
    QString why;
    if (!utils::prepareDataFile(path, &why, false))
        return failed(why);

    // Neither the state nor its copy is written through a link or into a FIFO: such an
    // entry is set aside as a damaged file would be, and a fresh file takes its place.
    // (A folder in the way makes the save fail, and is told.)
    for (const QString& file : {path, backup}) {
        if (!utils::isOddEntry(file))
            continue;
        const QString aside = utils::setAside(file);
        TLOG_ERROR("User state %1% is not a plain file; set aside as %2%.", file, aside);
        // An entry that cannot be moved ends the save, because going on would mean writing through
        // it.
        if (aside.isEmpty())
            return failed(QStringLiteral("无法移开 %1").arg(file));
    }
    // Read before the replacement, after which the old content is gone. The reason for a failed
    // read is not used: at a first save there is no file, and `previous` is simply empty.
    QByteArray previous;
    QString unread;
    utils::readBoundedFile(path, kMaxStateBytes, utils::ELinkPolicy::Refuse, &previous, &unread);
    // Compact: the file is read at every start and written, with its copy, at every save.
    const QByteArray bytes = QJsonDocument(stateToJson()).toJson(QJsonDocument::Compact);
    // Owner-only, the copy too: the state holds the hash of a changed password.
    if (!utils::replaceFile(path, bytes, &why, kStateMode))
        return failed(QStringLiteral("无法写入 %1").arg(why));

    // The file just replaced was read in whole at start, so it is the last good copy.
    if (previous.isEmpty() || previous == bytes)
        return true;
    // Skipped above for unchanged content, or a repeated save would push out the older copy. With
    // A on disk and Z as backup, saving A again keeps Z, while saving B makes A the backup. A
    // failure here is only logged, since the new state is already on disk.
    if (!utils::replaceFile(backup, previous, &why, kStateMode))
        TLOG_ERROR("Could not keep the last good copy: %1%", why);
    return true;
}

// --- Templates -------------------------------------------------------------------

QStringList CUserConfig::getTypedTemplates(int type) const
{
    return m_templates.value(type).keys();
}

bool CUserConfig::saveLayoutToTemplate(int groupId, int type, const QString& name)
{
    // The group is looked up with contains first, because operator[] would create an empty record
    // for an unknown id. Trimming serves the blank test only: the name is stored with its spaces,
    // and an existing template of that name is replaced.
    if (name.trimmed().isEmpty() || !m_layouts.contains(groupId) ||
        !m_layouts[groupId].typedLayouts.contains(type))
        return false;
    m_templates[type].insert(name, m_layouts[groupId].typedLayouts.value(type));
    return true;
}

bool CUserConfig::loadLayoutFromTemplate(int groupId, int type, const QString& name)
{
    const std::optional<CTypedLayoutSetting> layout = templateLayout(type, name);
    if (!layout)
        return false;
    // Creates the group's record when there is none, which is why the id is set next. Layouts of
    // other types in the record stay as they are.
    CPanelGroupLayoutSetting& record = m_layouts[groupId];
    record.groupId = groupId;
    record.typedLayouts.insert(type, *layout);
    return true;
}

bool CUserConfig::renameTemplate(int type, const QString& from, const QString& to)
{
    // A target name already in use is refused, so no template is overwritten; renaming one to its
    // own name therefore returns false as well.
    if (to.trimmed().isEmpty() || !m_templates.value(type).contains(from) ||
        m_templates.value(type).contains(to))
        return false;
    m_templates[type].insert(to, m_templates[type].take(from));
    return true;
}

bool CUserConfig::deleteTemplate(int type, const QString& name)
{
    // The contains test keeps operator[] from adding an empty entry for an unknown type, which
    // would then be saved.
    return m_templates.contains(type) && m_templates[type].remove(name) > 0;
}

std::optional<CTypedLayoutSetting> CUserConfig::templateLayout(int type, const QString& name) const
{
    const auto named = m_templates.value(type);
    if (!named.contains(name))
        return std::nullopt;
    return named.value(name);
}

// --- Settings ----------------------------------------------------------------------

QVariant CUserConfig::setting(const QString& key, const QVariant& fallback) const
{
    // Tests for the key, not for a valid value, so even a stored null overrides the profile. With
    // 60 in the state and 300 in the profile the result is 60; without the state's entry it is
    // 300.
    if (m_state.contains(key))
        return m_state.value(key);
    return m_settings.value(key, fallback);
}

void CUserConfig::setSetting(const QString& key, const QVariant& value)
{
    // Changes the memory only; the value reaches the disk with the next saveToFile.
    m_state.insert(key, value);
}

bool CUserConfig::isAlwaysShown(int type, const QString& key) const
{
    // Shown unless hidden explicitly: an unknown type or key gives true, and value() adds no entry
    // for it.
    return m_alwaysShown.value(type).value(key, true);
}

void CUserConfig::setAlwaysShown(int type, const QString& key, bool shown)
{
    m_alwaysShown[type].insert(key, shown);
}

CMsgSetting CUserConfig::getMsgSetting(int category) const
{
    CMsgSetting s;
    const QVariantMap profile =
        userSettings().messages.fromProfile(*this).toMap().value(QString::number(category)).toMap();
    // Only this field can be changed by the user: the user's choice wins over the profile's, and
    // true applies when neither has one. The fields below come from the profile alone.
    s.popDialog = m_msgPopDialog.value(category, profile.value("popDialog", true).toBool());
    s.twinkle = profile.value("twinkle", false).toBool();
    s.sound = profile.value("sound", false).toBool();
    s.popupSeconds = profile.value("popupSeconds", 0).toInt();
    return s;
}

void CUserConfig::setMsgSettingPopDialog(int index, bool pop)
{
    // Accepts 0 to 15; any other index leaves the map, and so the saved state, unchanged.
    if (index < 0 || index >= kMessageCategories)
        return;
    m_msgPopDialog.insert(index, pop);
}

void CUserConfig::appendSelectCode(int type, const QString& code)
{
    m_selectCodes[type].insert(code);
}

void CUserConfig::removeSelectCode(int type, const QString& code)
{
    // Without the test, removing from an unknown type would create an empty set for it.
    if (m_selectCodes.contains(type))
        m_selectCodes[type].remove(code);
}

void CUserConfig::clearSelectCode(int type)
{
    // Drops the type's whole entry, so it is no longer saved, whereas removing its last code
    // leaves an empty list.
    m_selectCodes.remove(type);
}

} // namespace TC
