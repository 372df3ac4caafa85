/*
 * Manages saved layout templates and the tiles that open trade types. A preview picture is written
 * by the generator and read back by the dialog, both finding it through layoutPreviewFile(). The
 * dialog applies, renames and deletes templates through the user configuration, keeps the picture
 * files in step and reloads its list after a change. The tile page reads and writes the
 * configuration's shadow copy and reports clicks as UI events.
 */
#include "platform/dialogs/LayoutDialog.h"

#include "platform/dialogs/CommonDialogs.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/BoundedFile.h"
#include "platform/utils/Log.h"
#include "platform/utils/ReplaceFile.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/UiResource.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace TC {

namespace {

GK::CUiResource* ui()
{
    return GK::CUiResource::instance();
}

int scaled(int pixels)
{
    return qRound(pixels * ui()->scale());
}

// UI events the management tiles raise to their window.
constexpr int kEventActivateTradeType = 1336;
// Read limit for one preview file: 8 × 1024 × 1024 = 8388608 bytes.
constexpr qint64 kMaxPreviewBytes = qint64(8) * 1024 * 1024;
constexpr int kEventSignTradeType = 1337;

} // namespace

// Hashes the type and the name, so a template name with characters a file system refuses still
// gives a valid file name, and equal names under two trade types stay apart. Type 1 with the name
// "A" hashes "1|A" into 40 hex digits plus ".png". Changing this format would cut existing
// pictures off from their templates. Without a data directory the previews go under the temp path.
QString layoutPreviewFile(int tradeType, const QString& name)
{
    const QByteArray digest =
        QCryptographicHash::hash(QStringLiteral("%1|%2").arg(tradeType).arg(name).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex();
    const QString dir =
        QDir(getUserConfig()->dataDir().isEmpty() ? QDir::tempPath() : getUserConfig()->dataDir())
            .filePath(QStringLiteral("previews"));
    return QDir(dir).filePath(QString::fromLatin1(digest) + QStringLiteral(".png"));
}

// Needs a source widget and a name that is not blank. The grab is shrunk or enlarged to fit the
// preview area with its proportions kept: at scale 1, 1920 × 1080 becomes 360 × 202.
bool CLayoutPreviewGenerator::generate(const QString& name)
{
    if (!m_source || name.trimmed().isEmpty())
        return false;
    const QString file = layoutPreviewFile(m_tradeType, name);
    const QPixmap picture =
        m_source->grab().scaled(scaled(360), scaled(220), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The picture is encoded in memory first, so a failed encoding never reaches the file on disk.
    QByteArray png;
    QBuffer buffer(&png);
    const bool saved =
        buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG") && utils::replaceFile(file, png);
    if (!saved)
        TLOG_ERROR("preview of a template could not be written to %1%", file);
    return saved;
}

// --- CLayoutDialog ----------------------------------------------------------------------------

CLayoutDialog::CLayoutDialog(int groupId, QWidget* parent)
    : QDialog(parent), m_groupId(groupId), m_list(new QListWidget(this)), m_preview(new QLabel(this)),
      m_empty(new QLabel(QStringLiteral("暂无模板，请先在布局菜单中保存当前布局"), this)),
      m_apply(new QPushButton(QStringLiteral("应用"), this)),
      m_rename(new QPushButton(QStringLiteral("重命名"), this)),
      m_delete(new QPushButton(QStringLiteral("删除"), this))
{
    setWindowTitle(QStringLiteral("布局管理"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->setSpacing(8);
    auto* body = new QHBoxLayout;
    body->setSpacing(10);
    m_list->setMinimumWidth(scaled(180));
    body->addWidget(m_list, 0);
    m_preview->setFixedSize(scaled(360), scaled(220));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setAutoFillBackground(true);
    m_preview->setBackgroundRole(QPalette::Base);
    body->addWidget(m_preview, 1);
    layout->addLayout(body);
    m_empty->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_empty);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_apply);
    buttons->addWidget(m_rename);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // clear() and setCurrentRow() can raise this signal too, so the handler has to cope with
    // having no current row.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        showPreview();
        updateButtons();
    });
    connect(m_apply, &QPushButton::clicked, this, &CLayoutDialog::applyCurrent);
    connect(m_rename, &QPushButton::clicked, this, [this] {
        // The current name is passed as the initial text, so confirming it unchanged asks nothing,
        // and renameCurrent() then ignores it. The callback runs inside getInput(), while the
        // dialog is still alive.
        GK::CSimpleInputDialog input(QStringLiteral("输入新的模板名称"), QStringLiteral("VroTradeClient.png"),
                                     getUserConfig()->getTypedTemplates(m_tradeType), this, currentName());
        input.getInput([this](const QString& name) { renameCurrent(name); });
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (GK::CMessageBox::question(
                0, this, QStringLiteral("提示"), QStringLiteral("确定删除模板[%1]吗？").arg(currentName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No, false) == QMessageBox::Yes)
            deleteCurrent();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// The trade type is stored first, because filling the list can trigger showPreview(), which builds
// the file path from it. Empty names are skipped, since an empty currentName() means that nothing
// is selected.
void CLayoutDialog::loadLayouts(int tradeType, const QStringList& names)
{
    m_tradeType = tradeType;
    m_list->clear();
    for (const QString& name : names)
        if (!name.isEmpty())
            m_list->addItem(name);
    if (m_list->count())
        m_list->setCurrentRow(0);
    m_empty->setVisible(m_list->count() == 0);
    // Called directly as well, because loading an empty list into an empty list raises no row
    // change that would refresh the picture and the buttons.
    showPreview();
    updateButtons();
}

QString CLayoutDialog::currentName() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->text() : QString();
}

// A file that is absent, refused by the bounded read or not a valid PNG ends the same way, with a
// null picture and the "no preview" text. With nothing selected the area stays blank.
void CLayoutDialog::showPreview()
{
    const QString name = currentName();
    QPixmap picture;
    QByteArray png;
    QString unread;
    if (!name.isEmpty() && utils::readBoundedFile(layoutPreviewFile(m_tradeType, name), kMaxPreviewBytes,
                                                  utils::ELinkPolicy::Refuse, &png, &unread))
        picture.loadFromData(png, "PNG");
    if (picture.isNull()) {
        m_preview->setPixmap(QPixmap());
        m_preview->setText(name.isEmpty() ? QString() : QStringLiteral("无预览"));
        return;
    }
    m_preview->setPixmap(picture.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CLayoutDialog::updateButtons()
{
    const bool chosen = !currentName().isEmpty();
    m_apply->setEnabled(chosen);
    m_rename->setEnabled(chosen);
    m_delete->setEnabled(chosen);
}

// Closes with RESULT_APPLIED only after the configuration has loaded the template. On failure the
// dialog stays open, so its result tells the opener whether the layout changed.
void CLayoutDialog::applyCurrent()
{
    const QString name = currentName();
    if (name.isEmpty() || !getUserConfig()->loadLayoutFromTemplate(m_groupId, m_tradeType, name))
        return;
    done(RESULT_APPLIED);
}

// Renames the template first and its picture second, so a refused rename leaves both pictures
// alone. An unchanged name returns early; otherwise the check below would find the template itself
// and delete it.
void CLayoutDialog::renameCurrent(const QString& to)
{
    const QString from = currentName();
    if (from.isEmpty() || to == from)
        return;
    // Replacing an existing template was confirmed in the input dialog.
    if (getUserConfig()->getTypedTemplates(m_tradeType).contains(to))
        getUserConfig()->deleteTemplate(m_tradeType, to);
    if (!getUserConfig()->renameTemplate(m_tradeType, from, to))
        return;
    // QFile::rename() does not overwrite, so a picture left under the new name has to go first, or
    // it would be shown for the renamed template. A template without a picture makes the rename
    // fail, which is harmless: it just has no preview.
    QFile::remove(layoutPreviewFile(m_tradeType, to));
    QFile::rename(layoutPreviewFile(m_tradeType, from), layoutPreviewFile(m_tradeType, to));
    loadLayouts(m_tradeType, getUserConfig()->getTypedTemplates(m_tradeType));
}

void CLayoutDialog::deleteCurrent()
{
    // Keeps its own copy of the name, which is needed for the picture after the template is gone.
    // The reload then selects the first remaining row.
    const QString name = currentName();
    if (name.isEmpty() || !getUserConfig()->deleteTemplate(m_tradeType, name))
        return;
    QFile::remove(layoutPreviewFile(m_tradeType, name));
    loadLayouts(m_tradeType, getUserConfig()->getTypedTemplates(m_tradeType));
}

// --- CTradeTypeManageWidget -------------------------------------------------------------------

CTradeTypeManageWidget::CTradeTypeManageWidget(QWidget* parent)
    : GK::CBaseWidget(parent), m_grid(new QGridLayout)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    auto* title = new QLabel(QStringLiteral("交易管理  ·  点击业务打开，勾选设为常用"), this);
    title->setFont(ui()->getFont("fnt_dialog_title"));
    layout->addWidget(title);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(6);
    // The grid was created without a parent; adding it here gives it to the page's layout. It
    // stays empty until load() runs.
    layout->addLayout(m_grid);
    layout->addStretch(1);
}

// Rebuilds all tiles, so it can be called again after the shadow copy or the permissions change.
// Types without a tab caption or without permission get no tile. The check-box handlers keep the
// shadow pointer, which therefore has to outlive the tiles.
void CTradeTypeManageWidget::load()
{
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_types.clear();
    // The pop-up shows the working copy, which its opener fills from the user configuration.
    CUserConfigShadow* shadow = utils::CSingletonT<CUserManager>::instance()->getUserConfigShadow();
    const int set = shadow->getTraderTypeSet();
    const int columns = 7;
    for (ttservice::EVroTraderType type : ttservice::allTraderTypes) {
        const QString caption = ttservice::tabCaption(type);
        if (caption.isEmpty() || !hasTradeTypeAuth(type))
            continue;
        auto* tile = new GK::CBaseWidget(this);
        auto* row = new QHBoxLayout(tile);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        auto* open = new QToolButton(tile);
        // The tab caption may hold a line break, which is taken out for the one-line tile and its
        // tooltip.
        open->setText(QString(caption).remove(QStringLiteral("\r\n")));
        open->setAutoRaise(true);
        open->setMinimumWidth(scaled(72));
        open->setToolTip(QStringLiteral("打开%1").arg(open->text()));
        auto* common = new QCheckBox(tile);
        // The set is a bit mask: with 6, a type of value 2 is checked and one of value 8 is not.
        // This runs before toggled is connected, so filling the page neither writes to the shadow
        // copy nor raises events.
        common->setChecked((set & type) != 0);
        common->setToolTip(QStringLiteral("常用"));
        row->addWidget(common);
        row->addWidget(open);
        row->addStretch(1);
        // Opening a business marks its tab (adding it when missing) and then switches to it, as a
        // click on that tab does.
        connect(open, &QToolButton::clicked, this, [this, type] {
            GK::CEventDeliverer::deliverEvent(this, kEventActivateTradeType, 0, type);
            GK::CEventDeliverer::deliverEvent(this, GK::ID_EVENT_TAB_CLICKED, type, type);
        });
        connect(common, &QCheckBox::toggled, this, [this, shadow, type](bool on) {
            // The shadow copy is updated before the event goes out, so a receiver that reads it
            // finds the new state.
            shadow->setTraderType(type, on);
            GK::CEventDeliverer::deliverEvent(this, kEventSignTradeType, 0, type);
        });
        // The position counts the tiles made so far, not the types visited, so skipped types leave
        // no holes. Index 9 lands in row 1, column 2. The type must be appended after this, or the
        // first cell would stay empty.
        const int index = m_types.size();
        m_grid->addWidget(tile, index / columns, index % columns);
        m_types << type;
    }
}

} // namespace TC
