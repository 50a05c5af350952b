#include "editor/core/entrystore.h"

#include "editor/core/enginework.h"
#include "editor/core/polynomialhash.h"

#include <algorithm>

using namespace PolynomialHash;

EntryStore::Text EntryStore::add(QStringView letters, char16_t after)
{
    const Text text{int(m_characters.size()), int(letters.size()), 0, after};
    m_characters.append(letters);
    return text;
}

EntryStore::Text EntryStore::addLineStretch(int line, const QString &lineText, int start, int length,
                                            bool capitals, char16_t after)
{
    LineCopies &copies = m_lines[line];
    int &copy = capitals ? copies.inCapitals : copies.asItStands;
    if (copy < 0) {
        copy = int(m_characters.size());
        engineWork().characters += lineText.size();
        if (!capitals) {
            m_characters.append(lineText);
        } else {
            m_characters.reserve(m_characters.size() + lineText.size());
            for (const QChar c : lineText)
                m_characters.append(c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c);
        }
    }
    return {copy + start, length, 0, after};
}

bool EntryStore::holdsCapital(int line, const QString &lineText, int start, int length)
{
    QVector<int> &before = m_lines[line].capitalsBefore;
    if (before.isEmpty()) {
        engineWork().characters += lineText.size();
        before.resize(lineText.size() + 1);
        before[0] = 0;
        for (qsizetype i = 0; i < lineText.size(); ++i)
            before[i + 1] = before.at(i) + (lineText.at(i) >= u'A' && lineText.at(i) <= u'Z');
    }
    return before.at(start + length) > before.at(start);
}

EntryStore::Text EntryStore::part(const Text &text, int from, int length)
{
    const int end = from + length;
    const int beforeSize = text.before ? 1 : 0;
    Text result;
    result.before = text.before && from == 0 && length > 0 ? text.before : 0;
    const int first = std::clamp(from - beforeSize, 0, text.length);
    const int last = std::clamp(end - beforeSize, first, text.length);
    result.start = text.start + first;
    result.length = last - first;
    result.after = text.after && length > 0 && end == text.size() ? text.after : 0;
    return result;
}

EntryStore::Text EntryStore::withBefore(Text text, char16_t c)
{
    Q_ASSERT(!text.before);
    text.before = c;
    return text;
}

EntryStore::Text EntryStore::withAfter(Text text, char16_t c)
{
    Q_ASSERT(!text.after);
    text.after = c;
    return text;
}

QChar EntryStore::at(const Text &text, int i) const
{
    if (text.before) {
        if (i == 0)
            return QChar(text.before);
        --i;
    }
    return i < text.length ? m_characters.at(text.start + i) : QChar(text.after);
}

QString EntryStore::toString(const Text &text, int maxLength) const
{
    const int size = maxLength < 0 ? text.size() : std::min(text.size(), maxLength);
    QString result;
    result.reserve(size);
    if (text.before && size > 0)
        result.append(QChar(text.before));
    result.append(
        QStringView(m_characters).mid(text.start, std::min(text.length, size - int(result.size()))));
    if (text.after && result.size() < size)
        result.append(QChar(text.after));
    return result;
}

void EntryStore::seal() const
{
    const int size = int(m_characters.size());
    engineWork().characters += size;
    const quint64 withBase = base();
    m_prefixHashes.resize(size + 1);
    m_powers.resize(size + 3);
    m_prefixHashes[0] = 0;
    m_powers[0] = 1;
    for (int i = 0; i < size; ++i)
        m_prefixHashes[i + 1] = extended(m_prefixHashes.at(i), m_characters.at(i), withBase);
    for (int i = 1; i < m_powers.size(); ++i)
        m_powers[i] = times(m_powers.at(i - 1), withBase);
    m_nextGreaterThan.resize(size + 1);
    m_nextBlank.resize(size + 1);
    m_nextGreaterThan[size] = size;
    m_nextBlank[size] = size;
    for (int i = size - 1; i >= 0; --i) {
        m_nextGreaterThan[i] = m_characters.at(i) == u'>' ? i : m_nextGreaterThan.at(i + 1);
        m_nextBlank[i] = m_characters.at(i) == u' ' ? i : m_nextBlank.at(i + 1);
    }
}

quint64 EntryStore::stretchHash(int start, int length) const
{
    return ofStretch(m_prefixHashes.at(start), m_prefixHashes.at(start + length), m_powers.at(length));
}

quint64 EntryStore::hashOf(const Text &text, int from, int length) const
{
    if (length <= 0)
        return 0;
    const Text piece = part(text, from, length);
    const quint64 withBase = base();
    quint64 hash = piece.before ? extended(0, QChar(piece.before), withBase) : 0;
    hash = plus(times(hash, m_powers.at(piece.length)), stretchHash(piece.start, piece.length));
    return piece.after ? extended(hash, QChar(piece.after), withBase) : hash;
}

int EntryStore::nextGreaterThan(const Text &text, int from) const
{
    return nextWhere(text, from, m_nextGreaterThan, [](QChar c) { return c == u'>'; });
}

int EntryStore::firstBlank(const Text &text) const
{
    return nextWhere(text, 0, m_nextBlank, [](QChar c) { return c == u' '; });
}

int EntryStore::commonStart(const Text &a, const Text &b) const
{
    const int most = std::min(a.size(), b.size());
    ++engineWork().candidates;
    if (most <= ShortText) {
        int common = 0;
        while (common < most && at(a, common) == at(b, common))
            ++common;
        return common;
    }
    // The longest common start, found by halving: starts of equal hashes are taken to be equal.
    int low = 0;
    int high = most;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        ++engineWork().candidates;
        if (hashOf(a, 0, middle) == hashOf(b, 0, middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

bool EntryStore::equal(const Text &a, const Text &b) const
{
    if (a.size() != b.size())
        return false;
    if (a.size() <= ShortText)
        return commonStart(a, b) == a.size();
    return hashOf(a, 0, a.size()) == hashOf(b, 0, b.size());
}

bool EntryStore::precedes(const Text &a, const Text &b) const
{
    const int common = commonStart(a, b);
    if (common == a.size() || common == b.size())
        return a.size() < b.size();
    return at(a, common).unicode() < at(b, common).unicode();
}
