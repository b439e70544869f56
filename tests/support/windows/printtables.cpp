/*
 * Keeps the expected places of printed boxes as constant tables and checks a window's real print
 * output against them. Two lookups, one for whole tables and one for selected boxes, build their
 * maps on first use and return references into them; a third function searches both for a single
 * box. The checking function takes a table from its caller, fills the window's boxes with marker
 * texts, prints once and compares record i with row i. The order of rows is therefore as much a
 * part of the expectation as the numbers in them.
 */
#include "support/windows/printtables.h"
#include "support/windows/carrierwindows.h"
#include "support/windowtest.h"
#include <QHash>
#include <QTest>

namespace mq::test {

namespace {

// The Huitong and Xinfeihong print tables as their paper forms place them.
PrintTable htkyTable()
{
    // Each row is box, x, y and size. Rows follow print order, not position on the paper: Text17
    // at y 5905 comes after Text16 at y 6222, so sorting the rows by place would break the
    // comparison.
    return {{"Text4", 2040, 1749, 9},    {"Text49", 4373, 1749, 9},   {"Text3", 2040, 2332, 9},
            {"Text30", 1166, 3081, 11},  {"Text9", 2432, 3548, 10},   {"Text50", 4732, 3548, 10},
            {"Text23", 7579, 1749, 9},   {"Text32", 9911, 1749, 9},   {"Text25", 7579, 2332, 9},
            {"Text2", 6704, 3081, 11},   {"Text51", 6704, 3381, 11},  {"Text10", 7971, 3548, 10},
            {"Text24", 10221, 3548, 10}, {"Text18", 1049, 4014, 9},   {"Text19", 2020, 4014, 9},
            {"Text44", 1049, 4364, 9},   {"Text27", 2873, 4364, 9},   {"Text28", 3456, 4364, 9},
            {"Text29", 4039, 4364, 9},   {"Text38", 4622, 4364, 9},   {"Text39", 5205, 4364, 9},
            {"Text15", 1166, 5064, 9},   {"Text40", 4664, 5064, 9},   {"Text42", 2873, 5314, 9},
            {"Text47", 3606, 5314, 9},   {"Text43", 4664, 5314, 9},   {"Text16", 1715, 6222, 9},
            {"Text17", 2066, 5905, 9},   {"Text20", 8571, 4364, 9},   {"Text21", 10221, 4364, 9}};
}

// Joins three pieces in print order: 14 single rows, the five cells that share y 4573 as rows 15
// to 19, then 11 more rows, 30 in all.
PrintTable xfhsdTable()
{
    PrintTable t = {{"Text4", 2041, 1674, 9},  {"Text51", 4664, 1674, 9}, {"Text3", 2141, 2241, 9},
                    {"Text30", 1466, 3257, 9}, {"Text9", 2832, 3798, 9},  {"Text32", 10294, 1466, 9},
                    {"Text25", 6579, 2241, 9}, {"Text2", 6496, 3257, 9},  {"Text52", 6496, 3557, 9},
                    {"Text10", 7179, 3798, 9}, {"Text23", 9694, 3798, 9}, {"Text18", 1449, 4173, 9},
                    {"Text19", 2599, 4173, 9}, {"Text42", 1449, 4573, 9}};
    // The five capital cells.
    const double capitals[] = {3040, 3498, 4081, 4664, 5297};
    // Paired by index with the x values above, so both arrays must keep the same length and order:
    // Text27 goes to 3040 and Text39 to 5297. The gaps between cells vary (458, 583, 583 and 633
    // twips) and the box numbers jump from 29 to 38, so digits() cannot make this row.
    const char *cells[] = {"Text27", "Text28", "Text29", "Text38", "Text39"};
    for (int i = 0; i < 5; ++i)
        t.append({cells[i], capitals[i], 4573, 9});
    // These rows print after the cells. Text48 at y 6122 again comes before Text17 at y 5822.
    t += PrintTable{{"Text15", 1766, 5156, 9}, {"Text40", 4583, 5156, 9}, {"Text43", 3157, 5504, 9},
                    {"Text44", 3964, 5504, 9}, {"Text24", 4547, 5504, 9}, {"Text33", 5130, 5504, 9},
                    {"Text48", 1626, 6122, 9}, {"Text17", 2332, 5822, 9}, {"Text20", 7945, 4573, 9},
                    {"Text21", 8745, 4573, 9}, {"Text49", 9857, 4573, 9}};
    return t;
}

// Six post-code digits in one row, `step` twips apart.
void digits(PrintTable &f, int firstBox, double x, double step, double y, double size = 9)
{
    // Box numbers and places both count up from the first digit: firstBox 9, x 2624 and step 150
    // give Text9 at 2624, Text10 at 2774 and so on to Text14 at 3374. The rows go to the end of
    // the table, so the call must stand where the digits come in print order.
    for (int k = 0; k < 6; ++k)
        f.append({QStringLiteral("Text%1").arg(firstBox + k), x + step * k, y, size});
}

// Six post-code digits in one row, at their own places.
void digitsAt(PrintTable &t, int firstBox, const QList<double> &xs, double y)
{
    // `xs` must hold at least six places, since the loop reads xs[0] to xs[5] without looking at
    // the length. The size is fixed at 9 points, whatever the rest of the form uses.
    for (int k = 0; k < 6; ++k)
        t.append({QStringLiteral("Text%1").arg(firstBox + k), xs[k], y, 9});
}

// The express parcel form: each block's address first, its name and phone line
// last; names, phones and addresses at 11 points.
PrintTable expressForm()
{
    PrintTable t;
    // The fourth and fifth digits are 300 twips apart and the others 349 or 350, so the places are
    // listed one by one instead of being counted from a step.
    digitsAt(t, 15, {1678, 2027, 2377, 2727, 3027, 3377}, 2452);
    t += PrintTable{{"Text2", 2624, 3035, 11},  {"Text38", 2624, 3335, 11}, {"Text25", 2041, 3418, 9},
                    {"Text23", 2377, 4001, 11}, {"Text29", 4373, 4001, 11}, {"Text30", 2624, 4493, 11},
                    {"Text3", 2041, 4956, 9},   {"Text4", 2377, 5559, 11},  {"Text28", 4373, 5559, 11}};
    // Text9 to Text14 print after both blocks although their box numbers are lower than those of
    // the first digit row.
    digitsAt(t, 9, {4706, 4956, 5206, 5456, 5706, 5956}, 6042);
    t += PrintTable{{"Text26", 6896, 2715, 9}, {"Text27", 6896, 3198, 9}, {"Text32", 7987, 3906, 9},
                    {"Text33", 8862, 3906, 9}, {"Text34", 7579, 4433, 9}, {"Text35", 6705, 5364, 9},
                    {"Text36", 8104, 5364, 9}, {"Text37", 7113, 5713, 9}};
    return t;
}

// The ordinary parcel form: recipient digits 5 and 6 at 3077 and 3427, sender digits
// from 4656, contents at 6996, the "是" tick 50 twips higher, everything at 9 points,
// each block's name and phone line first.
PrintTable ordinaryForm()
{
    PrintTable t;
    // The first gap is 349 twips and the other four are 350, so this row also needs its places
    // listed.
    digitsAt(t, 15, {1678, 2027, 2377, 2727, 3077, 3427}, 2452);
    t += PrintTable{{"Text23", 2332, 2915, 9}, {"Text29", 4373, 2915, 9}, {"Text25", 2624, 3323, 9},
                    {"Text2", 2624, 3673, 9},  {"Text38", 2624, 3973, 9}, {"Text4", 2332, 4489, 9},
                    {"Text28", 4373, 4489, 9}, {"Text3", 2624, 4839, 9},  {"Text30", 2624, 5189, 9}};
    digitsAt(t, 9, {4656, 4906, 5156, 5406, 5656, 5906}, 6042);
    // Only Text32 sits at 3856; Text33 beside it stays at 3906 as on the express form. The other
    // rows of this last group match that form except for the x of Text26 and Text27.
    t += PrintTable{{"Text26", 6996, 2715, 9}, {"Text27", 6996, 3198, 9}, {"Text32", 7987, 3856, 9},
                    {"Text33", 8862, 3906, 9}, {"Text34", 7579, 4433, 9}, {"Text35", 6705, 5364, 9},
                    {"Text36", 8104, 5364, 9}, {"Text37", 7113, 5713, 9}};
    return t;
}

// The international EMS waybill, in the order it prints.
PrintTable emsgjTable()
{
    // The digit rows are added between the single boxes because list order is print order: 6
    // boxes, 6 digits, 5 boxes, 6 digits and one last box make 24 rows.
    PrintTable t = {{"Text4", 1458, 2041, 9}, {"Text28", 4081, 2041, 9}, {"Text26", 1924, 2507, 9},
                    {"Text27", 4956, 2507, 9}, {"Text3", 2332, 3090, 9},  {"Text30", 1832, 4256, 9}};
    digits(t, 9, 2624, 150, 4839);
    t += PrintTable{{"Text23", 8162, 1341, 9}, {"Text32", 8162, 2041, 9}, {"Text33", 9911, 2041, 9},
                    {"Text25", 8162, 2507, 9}, {"Text2", 7662, 3673, 9}};
    // With a step of 200 these run from Text15 at 7288 to Text20 at 8288.
    digits(t, 15, 7288, 200, 4373);
    // Shares y 4373 with the digits before it but is expected as the last record.
    t.append({"Text29", 9911, 4373, 9});
    return t;
}

} // namespace

// Kept by hand beside the map in paperTable(), with the same 16 forms. A name added here without a
// table there gets the empty table, which expectEveryFieldAt() rejects.
const QStringList &printTableForms()
{
    static const QStringList forms{"htky", "xfhsd", "cces",    "qykd",  "fkdwl",  "dtkd",   "ztky", "yskd",
                                   "zjs",  "cywl",  "lykd",    "flsd",  "wsbgjjy", "emsgj", "gnkdbg", "gnptbg"};
    return forms;
}

// The returned reference points into a static map that is filled once and then stays constant, so
// callers may hold it for the length of a test.
const PrintTable &paperTable(const QString &form)
{
    // The lambda is called on the spot, so the whole map is built during the first call and later
    // calls only look it up.
    static const QHash<QString, PrintTable> forms = [] {
        QHash<QString, PrintTable> m;
        m["htky"] = htkyTable();
        m["xfhsd"] = xfhsdTable();
        m["cces"] = {{"Text30", 2332, 2915, 9},  {"Text3", 2332, 3207, 9},   {"Text4", 2332, 3615, 9},
                     {"Text9", 2332, 3906, 9},   {"Text2", 6996, 2915, 9},   {"Text27", 6996, 3215, 9},
                     {"Text25", 6996, 3207, 9},  {"Text23", 6996, 3615, 9},  {"Text10", 6996, 3906, 9},
                     {"Text26", 11077, 2041, 9}, {"Text32", 11077, 2624, 9}, {"Text15", 11077, 3032, 9},
                     {"Text17", 2041, 5539, 9},  {"Text20", 5422, 4664, 9},  {"Text21", 6879, 4664, 9},
                     {"Text16", 8745, 6122, 9}};

        PrintTable q = {{"Text3", 2041, 2040, 9}, {"Text30", 2041, 2640, 9}};
        // Text9 to Text14 run from 5656 to 6906; the second digit row of this form uses the same x
        // places further down, at y 5421.
        digits(q, 9, 5656, 250, 3015);
        // Appending a whole PrintTable adds its rows one after another, so the result stays one
        // flat list.
        q.append(PrintTable{{"Text4", 2041, 3581, 9}, {"Text28", 4373, 3581, 9}, {"Text25", 2041, 4498, 9},
                           {"Text2", 2041, 5015, 9}});
        digits(q, 15, 5656, 250, 5421);
        q.append(PrintTable{{"Text23", 2041, 5922, 9}, {"Text29", 4373, 5922, 9}, {"Text35", 7287, 1458, 9},
                           {"Text27", 7287, 2041, 9}, {"Text34", 9328, 2041, 9}, {"Text32", 7171, 2624, 9},
                           {"Text33", 8337, 2624, 9}, {"Text26", 7579, 3498, 9}, {"Text41", 7171, 4198, 9},
                           {"Text42", 9153, 4198, 9}, {"Text43", 7171, 4431, 9}, {"Text45", 7171, 5613, 9},
                           {"Text44", 9153, 5613, 9}, {"Text37", 1458, 7171, 9}});
        m["qykd"] = q;

        PrintTable f = {{"Text32", 1985, 1814, 11}, {"Text28", 1531, 2268, 11}};
        // No size is passed, so the digits take the default of 9 points while the form's other
        // boxes are set at 11. The same holds for the second digit row.
        digits(f, 9, 3856, 200, 2268);
        f.append(PrintTable{{"Text3", 1418, 2948, 11}, {"Text30", 1418, 3402, 11}, {"Text26", 1418, 3969, 11},
                           {"Text23", 5840, 1814, 11}, {"Text29", 6237, 2266, 11}});
        digits(f, 15, 8505, 200, 2266);
        f.append(PrintTable{{"Text25", 5954, 2948, 11}, {"Text2", 5954, 3402, 11}, {"Text27", 5954, 3702, 11}});
        m["fkdwl"] = f;

        PrintTable d = {{"Text4", 2624, 2041, 9},  {"Text28", 4956, 2041, 9}, {"Text3", 2424, 2457, 9},
                                {"Text30", 2024, 3107, 9}, {"Text24", 2041, 3615, 9}};
        // These share y 3615 with Text24 and reach from 5189 to 6939; the later row does the same
        // beside Text27 at y 5653.
        digits(d, 9, 5189, 350, 3615);
        d.append(PrintTable{{"Text23", 2624, 3998, 9}, {"Text29", 4956, 3998, 9}, {"Text25", 2424, 4464, 9},
                           {"Text2", 2024, 5047, 9}, {"Text27", 2041, 5653, 9}});
        digits(d, 15, 5189, 350, 5653);
        d.append({"Text26", 2041, 6696, 9});
        m["dtkd"] = d;

        PrintTable z = {{"Text26", 1458, 5247, 9}, {"Text27", 1458, 5539, 9}, {"Text3", 1458, 5830, 9},
                                {"Text4", 5247, 5830, 9},  {"Text30", 1458, 6122, 9}};
        // Six digits at a step of 200 end at 2458, well left of Text29, which follows on the same
        // line at 4373.
        digits(z, 9, 1458, 200, 6413);
        z.append(PrintTable{{"Text29", 4373, 6413, 9}, {"Text21", 1749, 6705, 9}, {"Text38", 4664, 6705, 9},
                           {"Text25", 1458, 7054, 9}, {"Text23", 5247, 7054, 9}, {"Text2", 1458, 7346, 9}});
        digits(z, 15, 1458, 200, 7637);
        z.append(PrintTable{{"Text28", 4373, 7637, 9}, {"Text39", 1749, 7929, 9}, {"Text40", 4664, 7929, 9},
                           {"Text41", 1749, 8454, 9}, {"Text37", 1749, 9736, 9}});
        m["ztky"] = z;

        // The second group.
        m["yskd"] = {{"Text3", 1710, 2451, 9},  {"Text30", 1710, 3021, 9},  {"Text4", 1653, 4161, 9},
                     {"Text9", 3135, 3990, 9},  {"Text17", 3135, 4332, 9}, {"Text25", 5472, 2451, 9},
                     {"Text2", 5472, 3021, 9},  {"Text11", 5472, 3249, 9}, {"Text23", 5415, 4275, 9},
                     {"Text10", 7011, 3990, 9}, {"Text24", 7011, 4332, 9}, {"Text26", 5130, 4959, 9},
                     {"Text21", 2166, 4674, 9}};
        // Text13 is the one row at 14 points in these tables. The order again departs from the
        // paper: Text20, Text14 and Text15 at y 4161 come after Text26 at y 6954.
        m["zjs"] = {{"Text13", 3990, 1425, 14}, {"Text4", 1995, 2280, 9},  {"Text16", 3705, 2280, 9},
                    {"Text11", 5130, 2280, 9},  {"Text30", 1710, 2679, 9}, {"Text3", 1710, 3135, 9},
                    {"Text17", 1710, 3591, 9},  {"Text9", 3990, 3591, 9},  {"Text23", 1995, 4161, 9},
                    {"Text19", 3705, 4161, 9},  {"Text12", 5130, 4161, 9}, {"Text2", 1710, 4731, 9},
                    {"Text25", 1710, 5187, 9},  {"Text24", 1710, 5586, 9}, {"Text10", 3990, 5586, 9},
                    {"Text27", 1710, 6384, 9},  {"Text26", 1710, 6954, 9}, {"Text20", 6726, 4161, 9},
                    {"Text14", 7695, 4161, 9},  {"Text15", 8664, 4161, 9}, {"Text21", 7695, 5985, 9}};
        // The second address line 285 twips below the first.
        m["cywl"] = {{"Text3", 1458, 2524, 9},   {"Text30", 1458, 3690, 9},  {"Text28", 2524, 4389, 9},
                     {"Text26", 2041, 5047, 9},  {"Text21", 2915, 4081, 9},  {"Text9", 5830, 2757, 9},
                     {"Text23", 7579, 2757, 9},  {"Text25", 5539, 3398, 9},  {"Text2", 5539, 4664, 9},
                     {"Text16", 5539, 4949, 9},  {"Text29", 6705, 5439, 9},  {"Text10", 8162, 3207, 9},
                     {"Text11", 9211, 3207, 9},  {"Text13", 10319, 4314, 9}, {"Text14", 10319, 4781, 9}};
        // Everything here is at 10 points except Text11, which is at 9; the flsd table below has
        // the same exception.
        m["lykd"] = {{"Text30", 1425, 2850, 10}, {"Text3", 1425, 3420, 10},  {"Text28", 3420, 3990, 10},
                     {"Text26", 1425, 5130, 10}, {"Text11", 2280, 7410, 9},  {"Text2", 5985, 2565, 10},
                     {"Text25", 5985, 3021, 10}, {"Text23", 8550, 3477, 10}, {"Text29", 8835, 3990, 10},
                     {"Text16", 8835, 4389, 10}};
        m["flsd"] = {{"Text30", 1425, 3135, 10}, {"Text3", 1425, 3477, 10},  {"Text28", 1425, 3819, 10},
                     {"Text9", 1425, 4104, 10},  {"Text12", 1710, 4560, 10}, {"Text11", 3534, 4560, 9},
                     {"Text14", 4845, 4560, 10}, {"Text26", 1425, 5529, 10}, {"Text2", 6555, 3135, 10},
                     {"Text25", 6555, 3477, 10}, {"Text23", 6840, 4047, 10}, {"Text29", 6840, 4389, 10},
                     {"Text16", 6840, 4617, 10}};
        // Text27 lies 300 twips below Text26, at 6996 against 6696, in the same column.
        m["wsbgjjy"] = {{"Text30", 1458, 3790, 9},  {"Text3", 1458, 4664, 9},   {"Text28", 2332, 5539, 9},
                        {"Text12", 1749, 5922, 9},  {"Text26", 1458, 6696, 9},  {"Text27", 1458, 6996, 9},
                        {"Text9", 4664, 2524, 9},   {"Text10", 5864, 2524, 9},  {"Text11", 8062, 2524, 9},
                        {"Text2", 4664, 3790, 9},   {"Text25", 4664, 4664, 9},  {"Text29", 4664, 5922, 9},
                        {"Text23", 6996, 5922, 9},  {"Text13", 9911, 2524, 9},  {"Text14", 11660, 2524, 9}};
        m["emsgj"] = emsgjTable();
        m["gnkdbg"] = expressForm();
        m["gnptbg"] = ordinaryForm();
        return m;
    }();
    // Static so that the reference returned for an unknown form stays valid after the call; a
    // local table would be gone by then.
    static const PrintTable none;
    const auto it = forms.constFind(form);
    return it == forms.constEnd() ? none : *it;
}

// Works like paperTable(), with a map built once and an empty table for an unknown form. Most
// entries list just some of a window's boxes, so they suit lookups through placeIn();
// expectEveryFieldAt() would fail on one as soon as the window also printed a box that the entry
// leaves out.
const PrintTable &printAnchors(const QString &form)
{
    static const QHash<QString, PrintTable> forms = [] {
        QHash<QString, PrintTable> m;
        // The carrier windows of the waybill core.
        m["stkd"] = {{"Text4", 1995, 1710, 11}, {"Text24", 10260, 3705, 11}, {"Text48", 4161, 6156, 9},
                     {"Text52", 5301, 3705, 11}, {"Text17", 2280, 5415, 9}};
        m["ytsd"] = {{"Text4", 2280, 1710, 11}, {"Text15", 3990, 4560, 11}, {"Text16", 1710, 5985, 9}};
        // ZTO: the whole table, in print order.
        m["ztsd"] = {{"Text4", 1995, 1710, 11},   {"Text50", 4275, 1710, 11},  {"Text30", 1140, 2565, 11},
                     {"Text3", 1710, 3135, 11},   {"Text9", 2280, 3705, 11},   {"Text53", 3705, 3705, 11},
                     {"Text52", 3705, 3705, 11},  {"Text23", 7695, 1710, 11},  {"Text32", 9975, 1710, 11},
                     {"Text2", 6555, 2565, 11},   {"Text25", 7410, 3135, 11},  {"Text10", 7980, 3705, 11},
                     {"Text24", 10260, 3705, 11}, {"Text15", 1710, 4275, 11},  {"Text16", 2280, 5985, 9},
                     {"Text46", 3021, 5985, 9},   {"Text47", 3591, 5985, 9},   {"Text48", 4161, 5985, 9},
                     {"Text17", 1710, 5700, 9}};
        // TTK, Hongtong, Yunda and drop-ship.
        m["ttkd"] = {{"Text4", 1995, 1824, 11}, {"Text48", 7410, 3135, 11}, {"Text86", 2850, 5700, 11},
                     {"Text47", 2964, 6270, 9}};
        m["htky2"] = {{"Text24", 8835, 1710, 11}, {"Text10", 8835, 1995, 11}, {"Text47", 2964, 7695, 9}};
        m["ydky"] = {{"Text4", 1995, 1425, 11}, {"Text48", 4389, 5871, 9}, {"Text23", 7125, 3591, 11}};
        m["ydky2"] = {{"Text4", 1995, 1425, 11}, {"Text17", 9120, 6840, 11}};
        // Text53 and Text52 have the same place and size, as in the ZTO table, so a record's
        // position alone does not tell which of the two printed.
        m["dfkd"] = {{"Text9", 2280, 3420, 11},   {"Text53", 3705, 3705, 11}, {"Text52", 3705, 3705, 11},
                     {"Text24", 10260, 3705, 11}, {"Text17", 1710, 5700, 9}};
        // EMS domestic: the sender and recipient post codes a digit a box, 285 twips apart.
        PrintTable e = {{"Text4", 1824, 1539, 11}, {"Text9", 4959, 2736, 9},   {"Text14", 6384, 2736, 9},
                        {"Text29", 4275, 3306, 11}, {"Text44", 1653, 4275, 11}};
        // Gives Text15 at 4959 up to Text20 at 4959 + 5 * 285 = 6384. The literal 4959.0 makes the
        // sum a double; an int computed from `i` would be a narrowing conversion inside the braces
        // and would not compile.
        for (int i = 0; i < 6; ++i)
            e.append({QStringLiteral("Text%1").arg(15 + i), 4959.0 + 285 * i, 4902, 9});
        e.append({"Text32", 10260, 3021, 11});
        m["ems"] = e;
        m["sekd"] = {{"Text4", 1710, 1596, 11},  {"Text28", 3705, 1596, 11}, {"Text3", 1710, 1995, 11},
                     {"Text30", 1710, 2394, 11}, {"Text26", 1140, 4674, 11}, {"Text23", 1710, 2850, 11},
                     {"Text29", 4275, 2850, 11}, {"Text25", 1710, 3306, 11}, {"Text2", 1140, 4104, 11},
                     {"Text32", 1140, 5985, 11}};
        m["gznd"] = {{"Text3", 1710, 1710, 11},  {"Text35", 8151, 4503, 11}, {"Text27", 1881, 4788, 11},
                     {"Text29", 6840, 3135, 11}, {"Text44", 5415, 2736, 11}};
        // The font-block windows; dbkd's settings file gives its three sizes.
        m["sfkd"] = {{"Text3", 2030, 2030, 11},  {"Text50", 4698, 2436, 11}, {"Text10", 4640, 4524, 11},
                     {"Text27", 2030, 6670, 11}, {"Text57", 8550, 5187, 11}};
        m["sfkd2"] = {{"Text3", 1740, 2146, 11},  {"Text22", 2900, 3480, 11}, {"Text6", 1450, 5742, 11},
                      {"Text27", 4930, 6670, 11}, {"Text57", 9120, 2280, 11}};
        m["bsky"] = {{"Text3", 1740, 1740, 11}, {"Text66", 1450, 2900, 11}, {"Text10", 4350, 4756, 11},
                     {"Text26", 1740, 5394, 11}};
        m["kjkd"] = {{"Text3", 1710, 2280, 11},  {"Text8", 6384, 4275, 11}, {"Text50", 4674, 4275, 11},
                     {"Text27", 9690, 5700, 11}, {"Text71", 4560, 5130, 11}};
        m["dbkd"] = {{"Text3", 1160, 1450, 10}, {"Text66", 3480, 1740, 10}, {"Text23", 1160, 3770, 12},
                     {"Text27", 4640, 5800, 9}};
        return m;
    }();
    static const PrintTable none;
    const auto it = forms.constFind(form);
    return it == forms.constEnd() ? none : *it;
}

// Must name the same 16 forms as the map in printAnchors(). None of them is in printTableForms(),
// so a form has either a whole paper table or anchors.
const QStringList &printAnchorForms()
{
    static const QStringList forms{"stkd", "ytsd", "ztsd", "ttkd", "htky2", "ydky", "ydky2", "dfkd", "ems",
                                   "sekd", "gznd", "sfkd", "sfkd2", "bsky", "kjkd", "dbkd"};
    return forms;
}

// Returns the first row for the box, searching the paper table before the anchors. An unknown form
// gives two empty tables and ends in the fatal message like an unknown box.
PrintedAt placeIn(const QString &form, const QString &box)
{
    // Holds pointers to the static tables, so neither table is copied for the search.
    for (const PrintTable *t : {&paperTable(form), &printAnchors(form)})
        for (const PrintedAt &e : *t)
            if (e.box == box)
                return e;
    // Stops the whole test program, so that a mistyped form or box cannot pass as a place at 0, 0.
    // The return after it just gives the function a value on every path.
    qFatal("%s prints no %s", qPrintable(form), qPrintable(box));
    return {};
}

// Each box may appear once in `table`: a second row for it would overwrite the first row's marker,
// and the first row would then fail. The check macros return from this function alone, so a caller
// with further steps has to ask QTest::currentTestFailed() before going on.
void expectEveryFieldAt(TestPlatform &p, FormWindow &w, const PrintTable &table, double dx, double dy)
{
    // The lookups answer an unknown form with an empty table; without this check, zero rows
    // against zero records would count as a pass.
    QVERIFY(!table.isEmpty());
    // Every printed box a text of its own, so that each record names its box.
    for (int i = 0; i < table.size(); ++i)
        w.setText(table[i].box, QStringLiteral("v%1").arg(i + 1));
    // Read before printing, so the records are compared with the font the printer had beforehand
    // and a font set during the job shows up.
    const QString face = p.printer().fontName();
    // Drops the records of earlier prints, which would otherwise shift every index below.
    p.recorder().clear();
    click(w, printButtonOf(w));
    const QList<PrintRecord> texts = p.recorder().texts();
    // A window that shows a message instead of printing leaves too few records. The messages are
    // logged first because the comparison below returns at once when it fails.
    if (texts.size() != table.size())
        for (const auto &shown : p.scripted().shown)
            qWarning("told: %s", qPrintable(shown.message.text));
    // Has to come before the loop, which indexes `texts` by the rows of `table`.
    QCOMPARE(texts.size(), table.size());
    for (int i = 0; i < table.size(); ++i) {
        const PrintRecord &r = texts[i];
        const PrintedAt &e = table[i];
        const QString where = QStringLiteral("%1 row %2").arg(e.box).arg(i + 1);
        // The marker ties the record to its box: row 3 must read "v3", so two boxes printed in the
        // wrong order fail here even if they share a place.
        QVERIFY2(r.text == QStringLiteral("v%1").arg(i + 1), qPrintable(where + " text " + r.text));
        // qFuzzyCompare works relative to the size of its arguments and is of no use when one of
        // them is 0, so both sides are raised by 1. For x 2040 and dx 100 it compares r.x + 1 with
        // 2141; for an expected 0 it compares with 1.
        QVERIFY2(qFuzzyCompare(r.x + 1, e.x + dx + 1), qPrintable(where + " x " + QString::number(r.x)));
        QVERIFY2(qFuzzyCompare(r.y + 1, e.y + dy + 1), qPrintable(where + " y " + QString::number(r.y)));
        // The adjustment moves places but not sizes, so the size must match the table exactly.
        QVERIFY2(r.fontSize == e.size, qPrintable(where + " size " + QString::number(r.fontSize)));
        QCOMPARE(r.fontName, face); // no font name is set
    }
}

} // namespace mq::test
