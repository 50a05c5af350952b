#include "editor/core/balancecheck.h"

#include "editor/core/charlook.h"
#include "editor/core/containmentcount.h"
#include "editor/core/enginework.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

// The markers of an exemption list by their first character (all of them ASCII). Where in a store each
// marker occurrence ends is found once, so that an entry of any length is judged in constant time.
class ExemptionMarkers
{
public:
    explicit ExemptionMarkers(const QStringList &markers)
    {
        for (const QString &marker : markers) {
            m_byFirstCharacter[marker.front().unicode()].append(marker);
            m_longest = std::max(m_longest, int(marker.size()));
        }
    }

    // Per position of the store's characters, the earliest end of a marker that begins at or after it.
    QVector<int> earliestEnds(QStringView characters) const
    {
        const int size = int(characters.size());
        engineWork().characters += size;
        QVector<int> ends(size + 1, std::numeric_limits<int>::max());
        for (int at = size - 1; at >= 0; --at) {
            ends[at] = ends.at(at + 1);
            const int end = endOfMarkerAt(characters, at);
            if (end >= 0)
                ends[at] = std::min(ends.at(at), end);
        }
        return ends;
    }

    // Whether an entry holds a marker. `ends` holds the earliest ends of the entry's store, found the first
    // time an entry is judged: a document whose counts all agree judges none.
    bool exempts(const EntryStore &store, const EntryStore::Text &entry,
                 std::optional<QVector<int>> &ends) const
    {
        if (entry.isEmpty())
            return true;
        if (!ends)
            ends = earliestEnds(store.characters());
        if (entry.length > 0 && ends->at(entry.start) <= entry.start + entry.length)
            return true;
        // A marker over an outer character lies within the entry's first or last characters.
        if (!entry.before && !entry.after)
            return false;
        const int size = entry.size();
        const int window = std::min(size, m_longest);
        const QString first = store.toString(entry, window);
        const QString last = store.toString(EntryStore::part(entry, size - window, window));
        return holdsMarker(first) || holdsMarker(last);
    }

private:
    int endOfMarkerAt(QStringView text, qsizetype at) const
    {
        const char16_t c = text[at].unicode();
        if (c >= m_byFirstCharacter.size())
            return -1;
        int end = -1;
        for (const QString &marker : m_byFirstCharacter[c]) {
            if (text.mid(at).startsWith(marker) && (end < 0 || at + marker.size() < end))
                end = int(at + marker.size());
        }
        return end;
    }
    bool holdsMarker(QStringView text) const
    {
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (endOfMarkerAt(text, at) >= 0)
                return true;
        }
        return false;
    }

    std::array<QStringList, 128> m_byFirstCharacter;
    int m_longest = 0;
};

// Entries whose counts may differ without a warning: void elements, comments, declarations, empty pairs.
// The two lists differ on purpose, as the pupils' warnings always have: only the opening pass knows "! --"
// and "image", only the closing pass "img"; a pupil's "<IMG>" is exempt in both through "IMG".
const ExemptionMarkers OpeningExemptions(
    {QStringLiteral("charset"), QStringLiteral("HR"), QStringLiteral("BR"), QStringLiteral("! --"),
     QStringLiteral("SOURCE"), QStringLiteral("IMG"), QStringLiteral("INPUT"), QStringLiteral("META"),
     QStringLiteral("hr"), QStringLiteral("br"), QStringLiteral("--"), QStringLiteral("<!>"),
     QStringLiteral("source"), QStringLiteral("image"), QStringLiteral("input"), QStringLiteral("audio/"),
     QStringLiteral("video/"), QStringLiteral("meta"), QStringLiteral("<>")});
const ExemptionMarkers ClosingExemptions(
    {QStringLiteral("charset"), QStringLiteral("HR"), QStringLiteral("BR"), QStringLiteral("--"),
     QStringLiteral("SOURCE"), QStringLiteral("IMG"), QStringLiteral("INPUT"), QStringLiteral("META"),
     QStringLiteral("hr"), QStringLiteral("br"), QStringLiteral("<!>"), QStringLiteral("source"),
     QStringLiteral("img"), QStringLiteral("input"), QStringLiteral("audio/"), QStringLiteral("video/"),
     QStringLiteral("meta"), QStringLiteral("<>")});

// The warnings' words are the program's own, kept letter for letter (teachers' worksheets quote them): the
// misplaced accent of "λίγοτερο" and the double space of the closing pass's "περισσότερο  κατά", which tells
// the two passes apart in the message pane.
const QString FewerWords = QStringLiteral(" έχει εισαχθεί λίγοτερο κατά ");
const QString MoreOpeningWords = QStringLiteral(" έχει εισαχθεί περισσότερο κατά ");
const QString MoreClosingWords = QStringLiteral(" έχει εισαχθεί περισσότερο  κατά ");

// The tag as a warning quotes it: a long one (a one-line script cut at its "<" and ">") only begins, so that
// the pupil's other warnings stay in sight and the message pane stays small.
QString warningText(const EntryStore &store, const EntryStore::Text &tag, const QString &words,
                    int difference)
{
    const bool shortened = tag.size() > QuotedTagLength;
    QString quoted = store.toString(tag, int(QuotedTagLength));
    // A character made of two code units is quoted whole or not at all.
    if (shortened && quoted.back().isHighSurrogate())
        quoted.chop(1);
    return QStringLiteral("# Προειδοποίηση: Η ετικέτα ") % quoted %
           (shortened ? QStringView(u"…") : QStringView()) % words % QString::number(difference) %
           QStringLiteral(" φορές");
}

// The distinct entries of a list plus the one empty entry the check always counts in, in ascending order by
// UTF-16 code units (a prefix before the longer text), each with how often it occurs and the first mark filed
// with it; the empty entry comes first. Entries are counted by their text first, so only the distinct ones
// are sorted.
struct Tally
{
    QVector<EntryStore::Text> entries;
    QVector<int> counts;
    QVector<int> marks;
};

Tally tallied(const EntryStore &store, const QVector<EntryStore::Text> &collected, const QVector<int> &marks)
{
    struct Counted
    {
        int first = 0; // the entry's first place in the list, or -1 for the empty entry
        int count = 0;
        int mark = TagCollector::NoMark;
    };
    // The distinct entries in the order first met (so that sorting them does the same work on every run),
    // found by their keys.
    QVector<Counted> distinct{{-1, 1, TagCollector::NoMark}};
    QHash<TextKey, int> distinctByKey{{TextKey(), 0}};
    for (int i = 0; i < collected.size(); ++i) {
        ++engineWork().candidates;
        const TextKey key = store.keyOf(collected.at(i));
        const auto known = distinctByKey.constFind(key);
        if (known == distinctByKey.constEnd()) {
            distinctByKey.insert(key, int(distinct.size()));
            distinct.append({i, 1, marks.at(i)});
            continue;
        }
        Counted &counted = distinct[known.value()];
        ++counted.count;
        if (counted.mark == TagCollector::NoMark)
            counted.mark = marks.at(i);
    }
    const auto entryOf = [&collected](const Counted &counted) {
        return counted.first < 0 ? EntryStore::Text() : collected.at(counted.first);
    };
    std::sort(distinct.begin(), distinct.end(), [&](const Counted &a, const Counted &b) {
        ++engineWork().candidates;
        return store.precedes(entryOf(a), entryOf(b));
    });
    Tally tally;
    tally.entries.reserve(distinct.size());
    tally.counts.reserve(distinct.size());
    tally.marks.reserve(distinct.size());
    for (const Counted &counted : std::as_const(distinct)) {
        tally.entries.append(entryOf(counted));
        tally.counts.append(counted.count);
        tally.marks.append(counted.mark);
    }
    return tally;
}

// The opening form of a closing entry, used by the closing pass: without a space, the entry from its third
// character on; with one, from its second character up to the first space, closed with ">". An empty result
// means no opening entry can match.
// A closing entry from its third character on.
EntryStore::Text afterClosingHead(const EntryStore::Text &closing)
{
    return EntryStore::part(closing, 2, std::max(closing.size() - 2, 0));
}

EntryStore::Text openingFormOf(const EntryStore &store, const EntryStore::Text &closing)
{
    const int space = store.firstBlank(closing);
    const EntryStore::Text form =
        space < 0 ? afterClosingHead(closing)
                  : EntryStore::withAfter(EntryStore::part(closing, 1, std::max(space - 1, 0)), u'>');
    if (form.size() == 1 && (store.at(form, 0) == u' ' || store.at(form, 0) == u'<'))
        return EntryStore::Text();
    return EntryStore::withBefore(form, u'<');
}

} // namespace

BalanceReport checkBalance(const TagCollector &collected)
{
    BalanceReport report;
    const EntryStore &store = collected.store();
    store.seal();
    const Tally opening = tallied(store, collected.openingEntries(), collected.openingMarks());
    const Tally closing = tallied(store, collected.closingEntries(), collected.closingMarks());

    // Every closing entry in two opening shapes: "<" + the entry from its third character on (F), and F
    // without its last character followed by a space (G).
    Tally closingAsOpening{{}, closing.counts, {}};
    Tally closingAsOpeningWithSpace{{}, closing.counts, {}};
    for (const EntryStore::Text &entry : closing.entries) {
        const EntryStore::Text asOpening = EntryStore::withBefore(afterClosingHead(entry), u'<');
        closingAsOpening.entries.append(asOpening);
        closingAsOpeningWithSpace.entries.append(
            EntryStore::withAfter(EntryStore::part(asOpening, 0, asOpening.size() - 1), u' '));
    }

    // The texts looked for in the opening entries: each distinct opening entry, then the opening form of each
    // distinct closing entry.
    QVector<EntryStore::Text> openingSearches = opening.entries;
    for (const EntryStore::Text &tag : closing.entries)
        openingSearches.append(openingFormOf(store, tag));
    const ContainmentCount inOpeningEntries(store, openingSearches);
    const QVector<int> inOpening = inOpeningEntries.holdings(opening.entries, opening.counts);
    const QVector<int> inClosingAsOpening =
        inOpeningEntries.holdings(closingAsOpening.entries, closingAsOpening.counts);
    const QVector<int> inClosingAsOpeningWithSpace =
        inOpeningEntries.holdings(closingAsOpeningWithSpace.entries, closingAsOpeningWithSpace.counts);
    const QVector<int> inClosing =
        ContainmentCount(store, closing.entries).holdings(closing.entries, closing.counts);

    std::optional<QVector<int>> openingMarkerEnds;
    for (qsizetype i = 0; i < opening.entries.size(); ++i) {
        const EntryStore::Text &tag = opening.entries.at(i);
        const int openings = inOpening.at(i);
        const int closings = inClosingAsOpening.at(i) + inClosingAsOpeningWithSpace.at(i);
        if (closings == openings || OpeningExemptions.exempts(store, tag, openingMarkerEnds))
            continue;
        if (closings > openings) {
            report.warnings.append({warningText(store, tag, FewerWords, closings - openings), WarningColour});
        } else {
            report.warnings.append(
                {warningText(store, tag, MoreOpeningWords, openings - closings), WarningColour});
        }
        report.highlights.append(store.toString(tag));
        report.highlightMarks.append(opening.marks.at(i));
    }

    std::optional<QVector<int>> closingMarkerEnds;
    for (qsizetype i = 0; i < closing.entries.size(); ++i) {
        const EntryStore::Text &tag = closing.entries.at(i);
        const int openings = inOpening.at(opening.entries.size() + i);
        const int closings = inClosing.at(i);
        if (closings == openings || ClosingExemptions.exempts(store, tag, closingMarkerEnds))
            continue;
        if (closings > openings) {
            report.warnings.append(
                {warningText(store, tag, MoreClosingWords, closings - openings), ClosingWarningColour});
        } else {
            report.warnings.append(
                {warningText(store, tag, FewerWords, openings - closings), ClosingWarningColour});
        }
        report.highlights.append(store.toString(tag));
        report.highlightMarks.append(closing.marks.at(i));
    }
    return report;
}
