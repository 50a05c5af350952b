#include "editor/core/tagcollector.h"

namespace {

bool hasCapitalLatinLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c >= u'A' && c <= u'Z')
            return true;
    }
    return false;
}

QStringList textsOf(const EntryStore &store, const QVector<EntryStore::Text> &entries)
{
    QStringList texts;
    texts.reserve(entries.size());
    for (const EntryStore::Text &entry : entries)
        texts.append(store.toString(entry));
    return texts;
}

} // namespace

QString TagCollector::withCapitalRule(const QString &entry)
{
    if (hasCapitalLatinLetter(entry))
        return entry;
    QString capitals = entry;
    for (QChar &c : capitals) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return capitals;
}

TagCollector::Shape TagCollector::shapeOf(QStringView tagText)
{
    // The head is what stands before the first "/"; only a text that starts with "</" has the head "<", and a
    // text with "//" (a web address) is always an opening tag.
    const qsizetype slash = tagText.indexOf(u'/');
    const QStringView head = slash < 0 ? QStringView() : tagText.left(slash);
    const bool opening = head != u"<" || tagText.contains(u"//");
    const qsizetype space = opening ? tagText.indexOf(u' ') : -1;
    return {opening, int(space < 0 ? tagText.size() : space), space >= 0};
}

void TagCollector::file(const Shape &shape, EntryStore::Text entry, int mark)
{
    if (shape.opening) {
        m_opening.append(entry);
        m_openingMarks.append(mark);
    } else {
        m_closing.append(entry);
        m_closingMarks.append(mark);
    }
}

void TagCollector::add(const Shape &shape, const QString &letters, int mark)
{
    if (!shape.opening && letters.isEmpty())
        return;
    const QString entry = withCapitalRule(shape.cut ? letters + u'>' : letters);
    file(shape, m_store.add(entry), mark);
}

void TagCollector::addFromLine(const Shape &shape, int line, const QString &lineText, int column, int mark)
{
    if (shape.used <= EntryStore::ShortText) {
        add(shape, lineText.mid(column, shape.used), mark);
        return;
    }
    const bool capitals = !m_store.holdsCapital(line, lineText, column, shape.used);
    file(shape, m_store.addLineStretch(line, lineText, column, shape.used, capitals, shape.cut ? u'>' : 0),
         mark);
}

void TagCollector::add(const QString &tagText)
{
    const Shape shape = shapeOf(tagText);
    add(shape, tagText.left(shape.used));
}

QStringList TagCollector::opening() const
{
    return textsOf(m_store, m_opening);
}

QStringList TagCollector::closing() const
{
    return textsOf(m_store, m_closing);
}
