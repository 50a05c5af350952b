#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

// The collector of the balance check. Files every tag text of a refresh as an opening or a
// closing entry, in the order met; the lists grow with the document.
class TagCollector
{
public:
    // Files one tag text. Opening entries are cut at the first space and closed with ">" ("<TABLE border>"
    // gives "<TABLE>"); closing entries keep the whole text. An entry without a capital A-Z is written in
    // capitals. A text with "//" anywhere (a web address) is always an opening entry; an empty tag text is an
    // empty opening entry.
    void add(const QString &tagText);

    // The opening entries, in the order collected.
    const QStringList &opening() const { return m_opening; }
    // The closing entries, in the order collected.
    const QStringList &closing() const { return m_closing; }
    // The mark filed with each opening and closing entry, or NoMark.
    const QVector<int> &openingMarks() const { return m_openingMarks; }
    const QVector<int> &closingMarks() const { return m_closingMarks; }
    static constexpr int NoMark = -1;

    // Where a tag text is filed and which of its letters its entry is made of; none of it depends on letter
    // case.
    struct Shape
    {
        bool opening = true; // filed as an opening tag
        int used = 0;        // the entry is made of this many leading characters
        bool cut = false;    // an opening tag cut at its first space: ">" closes the entry
    };
    static Shape shapeOf(QStringView tagText);
    // Files a tag text of this shape, given the letters of its first `shape.used` characters, with a mark of
    // the caller's that comes back with the entry's warnings (the refresh files the key under which it finds
    // the tag text's occurrences, so that a warning paints them without looking the entry up again).
    void add(const Shape &shape, const QString &letters, int mark = NoMark);

    // The entry as filed: capital letters A-Z kept when there is one, otherwise a-z written as capitals.
    static QString withCapitalRule(const QString &entry);

private:
    QStringList m_opening;
    QStringList m_closing;
    QVector<int> m_openingMarks;
    QVector<int> m_closingMarks;
};
