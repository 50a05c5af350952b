// The refresh engine's work, counted rather than timed: it must grow in step with the document for every
// shape of document (doubling the document at most about doubles the work), and a document that is hard on
// a refresh may cost only a few times an ordinary document of the same size.
#include "documentgenerator.h"
#include "editor/core/refreshengine.h"

#include <QTest>

using Generator = QString (*)(int);
Q_DECLARE_METATYPE(Generator)

namespace {

// Work per character may grow by a little more than doubling between n and 2n (sorting, hashing), no more.
constexpr double GrowthLimit = 2.3;
// Entries that differ only at their ends are ordered by comparing long common starts, by halving: a few steps
// per comparison more as the entries grow.
constexpr double LongCommonStartsGrowthLimit = 2.5;
// A hard document may cost this many times an ordinary one of the same size.
constexpr double HardLimit = 4.0;

QString ordinaryLines(int lines)
{
    return DocumentGenerator::ordinaryDocument(lines, 7);
}

EngineWork workOf(const QString &text)
{
    QStringList lines = text.split(u'\n');
    const bool endsWithLineBreak = lines.size() > 1 && lines.constLast().isEmpty();
    if (endsWithLineBreak)
        lines.removeLast();
    return runRefresh(lines, RefreshOptions(), endsWithLineBreak).work;
}

QByteArray describe(const EngineWork &work)
{
    return QByteArray("characters ") + QByteArray::number(work.characters) + " candidates " +
           QByteArray::number(work.candidates) + " covers " + QByteArray::number(work.covers) +
           " paint steps " + QByteArray::number(work.paintSteps);
}

} // namespace

class TestRefreshCost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void growsInStepWithTheDocument_data();
    void growsInStepWithTheDocument();
    void hardDocumentCostsAboutAnOrdinaryOne_data() { addFamilies(); }
    void hardDocumentCostsAboutAnOrdinaryOne();

private:
    // Each family of document at a size n.
    static void addFamilies();
};

void TestRefreshCost::addFamilies()
{
    QTest::addColumn<Generator>("generate");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("growthLimit");
    QTest::newRow("ordinary lines") << Generator(ordinaryLines) << 1000 << GrowthLimit;
    QTest::newRow("one-line script with many <")
        << Generator(DocumentGenerator::oneLineScript) << 1000 << GrowthLimit;
    QTest::newRow("many < without >") << Generator(DocumentGenerator::lessThansOnly) << 50000 << GrowthLimit;
    QTest::newRow("distinct tag names")
        << Generator(DocumentGenerator::distinctTagNames) << 2000 << GrowthLimit;
    QTest::newRow("distinct tags within tags")
        << Generator(DocumentGenerator::distinctTagsWithinTags) << 2000 << GrowthLimit;
    QTest::newRow("one long line") << Generator(DocumentGenerator::oneLongLine) << 100000 << GrowthLimit;
    QTest::newRow("minified library")
        << Generator(DocumentGenerator::minifiedLibrary) << 40000 << GrowthLimit;
    // Tag texts that overlap: when "<" are paired with a ">" far behind them, together they are about the
    // square of the line long, yet the work follows the line. A pasted loop script without blanks, whose
    // only ">" are those of its script tags, pairs every third "<" with the last one, and each such tag text
    // is an unbalanced entry quoted in a warning.
    QTest::newRow("loop script") << Generator(DocumentGenerator::oneLineLoopScript) << 1000 << GrowthLimit;
}

void TestRefreshCost::growsInStepWithTheDocument_data()
{
    addFamilies();
    // Many "<" and one ">" at the end of the line pair every other "<" with that ">": entries that differ
    // only at their ends, so such a line costs several times an ordinary one of its size, but grows in step.
    QTest::newRow("< then one >") << Generator(DocumentGenerator::lessThansThenOneGreaterThan) << 1000
                                  << LongCommonStartsGrowthLimit;
}

void TestRefreshCost::growsInStepWithTheDocument()
{
    QFETCH(Generator, generate);
    QFETCH(int, n);
    QFETCH(double, growthLimit);
    const EngineWork single = workOf(generate(n));
    const EngineWork doubled = workOf(generate(2 * n));
    QVERIFY(single.total() > 0);
    const double growth = double(doubled.total()) / double(single.total());
    QVERIFY2(growth <= growthLimit, QByteArray("work grew " + QByteArray::number(growth) + " times from " +
                                               describe(single) + " to " + describe(doubled))
                                        .constData());
}

void TestRefreshCost::hardDocumentCostsAboutAnOrdinaryOne()
{
    QFETCH(Generator, generate);
    QFETCH(int, n);
    const QString hard = generate(n);
    const EngineWork hardWork = workOf(hard);
    const EngineWork ordinaryWork = workOf(DocumentGenerator::ordinaryOfSize(int(hard.size())));
    const double ratio = double(hardWork.total()) / double(ordinaryWork.total());
    QVERIFY2(ratio <= HardLimit, QByteArray("a hard document cost " + QByteArray::number(ratio) +
                                            " times an ordinary one: " + describe(hardWork) + " against " +
                                            describe(ordinaryWork))
                                     .constData());
}

QTEST_GUILESS_MAIN(TestRefreshCost)
#include "tst_refreshcost.moc"
