#include "platform/widgets/RichText.h"

#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>
#include <QVector>

namespace GK {

namespace {

bool isOwnResource(const QString& name)
{
    return name.startsWith(QLatin1String(":/")) || name.startsWith(QLatin1String("qrc:/"));
}

// Parses markup without reading anything: every resource the parser asks for is answered
// empty, and whether one of them lay outside the program is remembered.
class CSealedDocument : public QTextDocument
{
public:
    bool askedOutside = false;

protected:
    QVariant loadResource(int, const QUrl& name) override
    {
        if (!isOwnResource(name.toString()))
            askedOutside = true;
        return QByteArray();
    }
};

// A format that names a resource outside the program: an image, or a background image.
bool namesOutsideResource(const QTextFormat& format)
{
    if (format.isImageFormat() && !isOwnResource(format.toImageFormat().name()))
        return true;
    const QString background = format.stringProperty(QTextFormat::BackgroundImageUrl);
    return !background.isEmpty() && !isOwnResource(background);
}

QString escapedKeepingLayout(const QString& text)
{
    QString out = text;
    out.remove(QChar::ObjectReplacementCharacter);
    out = out.toHtmlEscaped();
    out.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    out.replace(QChar(QChar::Nbsp), QLatin1String("&nbsp;"));
    out.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return out;
}

} // namespace

QString inertRichText(const QString& html)
{
    CSealedDocument document;
    document.setHtml(html);
    bool outside = document.askedOutside;
    const QVector<QTextFormat> formats = document.allFormats();
    for (const QTextFormat& format : formats)
        outside = outside || namesOutsideResource(format);
    return outside ? escapedKeepingLayout(document.toPlainText()) : html;
}

QString plainToolTip(const QString& text)
{
    return text.isEmpty()
               ? text
               : QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace GK
