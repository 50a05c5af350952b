#pragma once

#include "editor/core/entrystore.h"
#include "editor/core/textkeytable.h"

#include <QBitArray>
#include <QVector>

// How many of a list of weighted texts hold each of a set of searched texts (exact, case-sensitive substring;
// the empty text is held by nothing), every text that holds a searched text counted once with its weight. All
// texts are texts of one sealed store.
//
// A searched text can only occur where a text has its first character, and, when it holds a ">", the text
// from there up to the next ">" must equal the searched text's own up to its first ">" (its head). So at each
// such place of a text one lookup by hash finds the searched texts with that head; a searched text longer
// than its head is then compared by the hash of the stretch it would cover. The store gives every hash in
// constant time and leads from one such place to the next, so a text costs the places in it, however long it
// is (a one-line script cut into tag texts that all run to its end costs its "<" and not its length).
// Searched texts without a ">" (never a tag text of a document, whose tag texts all end with one) are looked
// for at each place once per distinct length.
class ContainmentCount
{
public:
    ContainmentCount(const EntryStore &store, const QVector<EntryStore::Text> &searched);

    // Per searched text, in the order given, the summed weights of the texts that hold it.
    QVector<int> holdings(const QVector<EntryStore::Text> &texts, const QVector<int> &weights) const;

private:
    // Calls visit(searched, start) for every searched text found at a place of the text.
    template <class Visit> void forEachOccurrence(const EntryStore::Text &text, Visit visit) const;
    // Adds the weights of the long plain texts to the counts of the searched texts they hold.
    void countLongTexts(const QVector<EntryStore::Text> &texts, const QVector<int> &weights,
                        const QVector<int> &longTexts, QVector<int> &counts) const;
    bool beginsSearchedText(QChar c) const { return m_firstCharacters.testBit(c.unicode()); }
    // The next index at or after `from` where a searched text may begin, or the text's size.
    int nextPlace(const EntryStore::Text &text, int from) const;

    const EntryStore &m_store;
    int m_searchedCount = 0;
    QVector<TextKey> m_keys; // per searched text
    // The searched texts that hold a ">", by the key of their head.
    TextKeyTable m_byHead;
    // The searched texts without a ">", by their key, and their distinct lengths in ascending order.
    TextKeyTable m_withoutGreaterThan;
    QVector<int> m_lengthsWithoutGreaterThan;
    QBitArray m_firstCharacters;
    // Per position of the store, the next position at or after it where a searched text may begin.
    QVector<int> m_nextPlaceInStore;
};
