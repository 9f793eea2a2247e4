#include "messenger/models/chat/ChatMessageBodyModel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace messenger {

bool ChatMessageBodyModel::setBody(const QString& document)
{
    if (document.size() > MaximumDocument)
        return false;
    QXmlStreamReader reader(document);
    QList<std::pair<const Field*, QString>> found;
    int depth = 0;
    const Field* current = nullptr;
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 2) {
                current = nullptr;
                text.clear();
                for (const Field& field : fields())
                    if (reader.name() == QLatin1String(field.name))
                        current = &field;
            }
            break;
        case QXmlStreamReader::Characters:
            if (depth == 2)
                text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 2 && current)
                found.push_back({current, text});
            --depth;
            break;
        default:
            break;
        }
    }
    // A broken document sets nothing, not the half before the break.
    if (reader.hasError())
        return false;
    for (const auto& [field, value] : found) {
        const json::Value given = value.toStdString();
        field->read(*this, &given);
    }
    return true;
}

QString ChatMessageBodyModel::toXML(const QString& root) const
{
    QString document;
    QXmlStreamWriter writer(&document);
    writer.writeStartElement(root);
    const json::Value stored = toJson();
    for (const Field& field : fields())
        if (const json::Value* value = json::member(stored, field.name); value && value->is_string())
            writer.writeTextElement(field.name, QString::fromStdString(value->get<std::string>()));
    writer.writeEndElement();
    return document;
}

QString ChatMessageBodyModel::decodedText() const
{
    const auto decoded = QByteArray::fromBase64Encoding(text().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString("");
}

QString ChatMessageBodyModel::encodeText(const QString& typed)
{
    return QString::fromLatin1(typed.toUtf8().toBase64());
}

} // namespace messenger
