#pragma once

#include "editor/core/entrystore.h"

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

    // The opening and the closing entries, in the order collected, as texts.
    QStringList opening() const;
    QStringList closing() const;
    // The same entries in the store that holds them, with the mark filed with each (or NoMark).
    const EntryStore &store() const { return m_store; }
    const QVector<EntryStore::Text> &openingEntries() const { return m_opening; }
    const QVector<EntryStore::Text> &closingEntries() const { return m_closing; }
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
    // Files a tag text of this shape whose letters are those of a line as it stands, from a column on. A long
    // entry is a stretch of the line, which the collector keeps once however many tag texts it holds.
    void addFromLine(const Shape &shape, int line, const QString &lineText, int column, int mark = NoMark);

    // The entry as filed: capital letters A-Z kept when there is one, otherwise a-z written as capitals.
    static QString withCapitalRule(const QString &entry);

private:
    void file(const Shape &shape, EntryStore::Text entry, int mark);

    EntryStore m_store;
    QVector<EntryStore::Text> m_opening;
    QVector<EntryStore::Text> m_closing;
    QVector<int> m_openingMarks;
    QVector<int> m_closingMarks;
};
