#include "editor/core/containmentcount.h"

#include "editor/core/enginework.h"

#include <algorithm>

ContainmentCount::ContainmentCount(const EntryStore &store, const QVector<EntryStore::Text> &searched)
    : m_store(store), m_searchedCount(int(searched.size())), m_firstCharacters(0x10000)
{
    m_keys.reserve(searched.size());
    QVector<QPair<TextKey, int>> heads;
    QVector<QPair<TextKey, int>> withoutGreaterThan;
    for (int index = 0; index < searched.size(); ++index) {
        const EntryStore::Text &text = searched.at(index);
        ++engineWork().candidates;
        m_keys.append(store.keyOf(text));
        if (text.isEmpty())
            continue;
        m_firstCharacters.setBit(store.at(text, 0).unicode());
        const int greaterThan = store.nextGreaterThan(text, 0);
        if (greaterThan >= 0) {
            heads.append({{store.hashOf(text, 0, greaterThan + 1), greaterThan + 1}, index});
        } else {
            withoutGreaterThan.append({m_keys.constLast(), index});
            m_lengthsWithoutGreaterThan.append(text.size());
        }
    }
    m_byHead = TextKeyTable(heads);
    m_withoutGreaterThan = TextKeyTable(withoutGreaterThan);
    std::sort(m_lengthsWithoutGreaterThan.begin(), m_lengthsWithoutGreaterThan.end());
    m_lengthsWithoutGreaterThan.erase(
        std::unique(m_lengthsWithoutGreaterThan.begin(), m_lengthsWithoutGreaterThan.end()),
        m_lengthsWithoutGreaterThan.end());

    const QStringView characters = store.characters();
    const int size = int(characters.size());
    engineWork().characters += size;
    m_nextPlaceInStore.resize(size + 1);
    m_nextPlaceInStore[size] = size;
    for (int i = size - 1; i >= 0; --i)
        m_nextPlaceInStore[i] = beginsSearchedText(characters.at(i)) ? i : m_nextPlaceInStore.at(i + 1);
}

int ContainmentCount::nextPlace(const EntryStore::Text &text, int from) const
{
    const int place =
        m_store.nextWhere(text, from, m_nextPlaceInStore, [this](QChar c) { return beginsSearchedText(c); });
    return place < 0 ? text.size() : place;
}

template <class Visit>
void ContainmentCount::forEachOccurrence(const EntryStore::Text &text, Visit visit) const
{
    const int size = text.size();
    for (int start = nextPlace(text, 0); start < size; start = nextPlace(text, start + 1)) {
        ++engineWork().candidates;
        const int greaterThan = m_store.nextGreaterThan(text, start);
        if (greaterThan >= 0) {
            const int headLength = greaterThan - start + 1;
            for (const int searched : m_byHead.find({m_store.hashOf(text, start, headLength), headLength})) {
                const TextKey &key = m_keys.at(searched);
                if (key.length == headLength ||
                    (start + key.length <= size && m_store.hashOf(text, start, key.length) == key.hash))
                    visit(searched, start);
            }
        }
        // A searched text without ">" fits before the next ">".
        const int room = (greaterThan >= 0 ? greaterThan : size) - start;
        for (const int length : std::as_const(m_lengthsWithoutGreaterThan)) {
            if (length > room)
                break;
            for (const int searched :
                 m_withoutGreaterThan.find({m_store.hashOf(text, start, length), length}))
                visit(searched, start);
        }
    }
}

QVector<int> ContainmentCount::holdings(const QVector<EntryStore::Text> &texts,
                                        const QVector<int> &weights) const
{
    QVector<int> counts(m_searchedCount, 0);
    QVector<int> seenBy(m_searchedCount, -1);
    QVector<int> longTexts;
    for (int index = 0; index < texts.size(); ++index) {
        const EntryStore::Text &text = texts.at(index);
        if (text.size() > EntryStore::ShortText && !text.before && !text.after) {
            longTexts.append(index);
            continue;
        }
        // Counts a searched text once per text that holds it.
        forEachOccurrence(text, [&](int searched, int) {
            ++engineWork().candidates;
            if (seenBy.at(searched) == index)
                return;
            seenBy[searched] = index;
            counts[searched] += weights.at(index);
        });
    }
    if (!longTexts.isEmpty())
        countLongTexts(texts, weights, longTexts, counts);
    return counts;
}

namespace {

// Sums of weights filed under positions, and the sum of those filed at or after a position.
class SumTree
{
public:
    explicit SumTree(int positions) : m_sums(positions + 1, 0) {}
    void add(int position, int weight)
    {
        m_total += weight;
        for (int i = position + 1; i < m_sums.size(); i += i & -i)
            m_sums[i] += weight;
    }
    qint64 fromPosition(int position) const
    {
        qint64 before = 0;
        for (int i = std::min(position, int(m_sums.size()) - 1); i > 0; i -= i & -i)
            before += m_sums.at(i);
        return m_total - before;
    }

private:
    QVector<qint64> m_sums;
    qint64 m_total = 0;
};

} // namespace

void ContainmentCount::countLongTexts(const QVector<EntryStore::Text> &texts, const QVector<int> &weights,
                                      const QVector<int> &longTexts, QVector<int> &counts) const
{
    // The stretches of the store the long texts cover, merged, and every occurrence of a searched text in
    // them: (searched text, position in the store).
    QVector<QPair<int, int>> covered;
    for (const int index : longTexts)
        covered.append({texts.at(index).start, texts.at(index).start + texts.at(index).length});
    std::sort(covered.begin(), covered.end());
    QVector<QPair<int, int>> occurrences;
    for (qsizetype i = 0; i < covered.size();) {
        const int first = covered.at(i).first;
        int end = covered.at(i).second;
        for (++i; i < covered.size() && covered.at(i).first <= end; ++i)
            end = std::max(end, covered.at(i).second);
        forEachOccurrence(EntryStore::Text{first, end - first, 0, 0}, [&](int searched, int start) {
            occurrences.append({searched, first + start});
        });
    }
    std::sort(occurrences.begin(), occurrences.end());

    // A text [a, b) holds a searched text of length m when its first occurrence at or after a ends by b: for
    // the texts that begin after one occurrence p and at or before the next one q, when b >= q + m. Each such
    // question is the weight of the texts beginning at or before some x and ending at or after some y, asked
    // for x at q and at p and the second answer taken away.
    struct Question
    {
        int beginsBy = 0;
        int endsFrom = 0;
        int searched = 0;
        int sign = 1;
    };
    QVector<Question> questions;
    for (qsizetype i = 0; i < occurrences.size(); ++i) {
        const auto [searched, position] = occurrences.at(i);
        const int endsFrom = position + m_keys.at(searched).length;
        questions.append({position, endsFrom, searched, 1});
        if (i > 0 && occurrences.at(i - 1).first == searched)
            questions.append({occurrences.at(i - 1).second, endsFrom, searched, -1});
    }
    std::sort(questions.begin(), questions.end(),
              [](const Question &a, const Question &b) { return a.beginsBy < b.beginsBy; });
    QVector<int> byBeginning = longTexts;
    std::sort(byBeginning.begin(), byBeginning.end(),
              [&texts](int a, int b) { return texts.at(a).start < texts.at(b).start; });

    SumTree endings(int(m_store.characters().size()) + 1);
    qsizetype next = 0;
    for (const Question &question : std::as_const(questions)) {
        for (; next < byBeginning.size() && texts.at(byBeginning.at(next)).start <= question.beginsBy;
             ++next) {
            const EntryStore::Text &text = texts.at(byBeginning.at(next));
            endings.add(text.start + text.length, weights.at(byBeginning.at(next)));
        }
        engineWork().candidates += 2;
        counts[question.searched] += question.sign * int(endings.fromPosition(question.endsFrom));
    }
}
