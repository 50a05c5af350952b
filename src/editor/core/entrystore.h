#pragma once

#include "editor/core/textkeytable.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVector>

#include <algorithm>

// The texts of the balance check, kept in one store: each text is a stretch of the store's characters with at
// most one character before it and one after it. A short text is copied into the store; a long tag text read
// from its line as it stands is a stretch of that line, which the store holds once per letter case. So the
// tag texts of a one-line script, each running from one of its "<" to the script's end, cost the line's
// length and not their summed length, and the check's derived forms ("<" and a closing entry from its third
// character on) are made without copying. The hashes of the store's prefixes give any part of a text its
// hash in constant time, and two texts their common start in logarithmic time.
class EntryStore
{
public:
    struct Text
    {
        int start = 0; // the stretch of the store
        int length = 0;
        char16_t before = 0; // a character before the stretch, or 0 for none
        char16_t after = 0;  // a character after the stretch, or 0 for none
        int size() const { return length + (before ? 1 : 0) + (after ? 1 : 0); }
        bool isEmpty() const { return size() == 0; }
    };
    // Texts up to this long are copied and compared letter by letter.
    static constexpr int ShortText = 64;

    // A copy of the letters, followed by `after` unless it is 0.
    Text add(QStringView letters, char16_t after = 0);
    // A stretch of a line (numbered as the caller numbers lines), with `after` unless it is 0: as it stands,
    // or with a-z written as A-Z. The line is copied in that case the first time.
    Text addLineStretch(int line, const QString &lineText, int start, int length, bool capitals,
                        char16_t after = 0);
    // Whether a stretch of a line holds a capital A-Z; the line's capitals are counted the first time.
    bool holdsCapital(int line, const QString &lineText, int start, int length);

    // Part of a text, and a text with an outer character put before or after it (where it has none).
    static Text part(const Text &text, int from, int length);
    static Text withBefore(Text text, char16_t c);
    static Text withAfter(Text text, char16_t c);

    QChar at(const Text &text, int i) const;
    QString toString(const Text &text, int maxLength = -1) const;
    // The store's characters, where the stretches are.
    QStringView characters() const { return m_characters; }

    // Makes the hashes and the tables the reading functions below use; call once every text is in.
    void seal() const;
    // The hash of a part of a text, equal to PolynomialHash::ofText of its characters.
    quint64 hashOf(const Text &text, int from, int length) const;
    TextKey keyOf(const Text &text) const { return {hashOf(text, 0, text.size()), text.size()}; }
    // Where the first ">" at or after an index of a text stands, or -1.
    int nextGreaterThan(const Text &text, int from) const;
    // Where the first blank stands in a text, or -1.
    int firstBlank(const Text &text) const;
    // The first index of a text at or after `from` whose character is one `matches` accepts, or -1, found
    // through `nextInStore`: per position of the store, the next position at or after it whose character
    // `matches` accepts.
    template <class Matches>
    int nextWhere(const Text &text, int from, const QVector<int> &nextInStore, Matches matches) const
    {
        const int beforeSize = text.before ? 1 : 0;
        if (from < beforeSize && matches(QChar(text.before)))
            return 0;
        const int first = std::max(from - beforeSize, 0);
        if (first < text.length) {
            const int found = nextInStore.at(text.start + first);
            if (found < text.start + text.length)
                return found - text.start + beforeSize;
        }
        const int last = text.size() - 1;
        return text.after && from <= last && matches(QChar(text.after)) ? last : -1;
    }
    // Equality (long texts by their hashes) and ascending order by UTF-16 code units.
    bool equal(const Text &a, const Text &b) const;
    bool precedes(const Text &a, const Text &b) const;

private:
    int commonStart(const Text &a, const Text &b) const;
    quint64 stretchHash(int start, int length) const;

    QString m_characters;
    struct LineCopies
    {
        QVector<int> capitalsBefore; // per column, the capitals A-Z before it
        int asItStands = -1;         // where each copy starts in the store
        int inCapitals = -1;
    };
    QHash<int, LineCopies> m_lines;
    // Made by seal().
    mutable QVector<quint64> m_prefixHashes; // per position, the hash of the characters before it
    mutable QVector<quint64> m_powers;       // the base to the power of every length
    mutable QVector<int> m_nextGreaterThan;  // per position, the next ">" at or after it
    mutable QVector<int> m_nextBlank;
};
