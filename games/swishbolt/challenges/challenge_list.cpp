/*
 * Turns the challenge text into records in a single pass. Lines go one by one to a reader that
 * holds at most one open section; a new header or the end of the text closes that section, and
 * only then is it checked as a whole and added to the result. Faults within a line are logged
 * where they occur, while missing keys and repeated ids can be seen only on closing. Parsing never
 * stops early, so one bad section does not cost the others.
 */
#include "games/swishbolt/challenges/challenge_list.h"

#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "games/swishbolt/modes/mode_names.h"

namespace swishbolt {
namespace {

// Carriage returns count as blanks because the text is split at '\n' alone. A string of nothing
// but blanks gives an empty view.
std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// The whole text must be used up: "12" passes, while "12x" stops at the x and fails. Empty text
// fails too.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// One section while it is being read.
struct Draft {
    ChallengeRecord record;
    // Line of the section's header, where faults found on closing are reported.
    int line = 0;
    bool broken = false;
    bool hasMode = false, hasTitle = false, hasObjective = false;
};

class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    void Line(int number, std::string_view raw) {
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '[') {
            // Any line starting with '[' ends the section before it, even when the new header is
            // malformed.
            Finish();
            if (line.back() != ']') {
                Warn(number, "section header without ']'; its challenge is left out");
                // A broken draft stays open so that the lines below the bad header are taken as
                // its own, not reported one after another as outside any challenge. It is dropped
                // without a second message on closing.
                draft_ = Draft{};
                draft_->line = number;
                draft_->broken = true;
                return;
            }
            draft_ = Draft{};
            draft_->line = number;
            // The length is at least 2 here, since a lone "[" has already failed the test for ']'.
            // "[ a ]" gives the id "a".
            draft_->record.id = std::string(Trim(line.substr(1, line.size() - 2)));
            return;
        }
        if (!draft_) {
            Warn(number, "line outside any challenge ignored");
            return;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            Warn(number, "line without '=' ignored");
            return;
        }
        // The split is at the first '=', so a value may itself contain '='.
        Set(number, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }

    std::vector<ChallengeRecord> Done() {
        Finish();
        return std::move(records_);
    }

private:
    void Warn(int line, const std::string& what) const {
        engine::Log::Warning(std::string(source_) + ":" + std::to_string(line) + ": " + what);
    }
    void Break(int line, const std::string& what) {
        Warn(line, what + "; the challenge is left out");
        // Reading goes on after this, so further faults in the same section are still logged.
        draft_->broken = true;
    }

    void Set(int line, std::string_view key, std::string_view value) {
        ChallengeRecord& r = draft_->record;
        if (key == "mode") {
            r.mode = std::string(value);
            draft_->hasMode = true;
        } else if (key == "title") {
            r.title = std::string(value);
            draft_->hasTitle = true;
        } else if (key == "description") {
            r.description = std::string(value);
        } else if (key == "objective") {
            if (!ParseNumber(value, r.objective)) return Break(line, "objective is not a whole number");
            draft_->hasObjective = true;
        } else if (key == "time") {
            // std::from_chars also reads "inf" and "nan" as numbers, so the finite test has to
            // refuse them.
            if (!ParseNumber(value, r.time) || !std::isfinite(r.time))
                return Break(line, "time is not a number");
        } else if (key == "difficulty") {
            if (auto d = ParseDifficulty(value))
                r.difficulty = *d;
            else
                Warn(line, "unknown difficulty '" + std::string(value) + "', Easy used");
        } else if (key == "flags") {
            SetFlags(line, value);
        } else if (key == "ball") {
            r.specialBall = std::string(value);
        } else if (key == "kind") {
            if (value == "endless")
                r.kind = ChallengeRecord::Kind::Endless;
            else if (value == "challenge")
                r.kind = ChallengeRecord::Kind::Objective;
            else
                Break(line, "unknown kind '" + std::string(value) + "'");
        } else if (key == "score-key") {
            if (value.empty()) return Break(line, "score-key is empty");
            r.scorePrefKey = std::string(value);
        } else {
            Warn(line, "unknown key '" + std::string(key) + "' ignored");
        }
    }

    void SetFlags(int line, std::string_view value) {
        while (!value.empty()) {
            size_t comma = value.find(',');
            // Without a comma, substr takes the whole rest, which is then the last flag. Empty
            // pieces, as in "normal-timer,,reset-on-continue", are skipped without a warning.
            std::string_view flag = Trim(value.substr(0, comma));
            if (flag == "normal-timer")
                draft_->record.useNormalGameTimer = true;
            else if (flag == "reset-on-continue")
                draft_->record.resetOnContinue = true;
            else if (!flag.empty())
                Warn(line, "unknown flag '" + std::string(flag) + "' ignored");
            if (comma == std::string_view::npos) break;
            value.remove_prefix(comma + 1);
        }
    }

    void Finish() {
        if (!draft_) return;
        // The draft is taken out and cleared before the checks, so each early return below leaves
        // no section open and a further call does nothing.
        Draft d = std::move(*draft_);
        draft_.reset();
        if (d.broken) return;
        const ChallengeRecord& r = d.record;
        auto leaveOut = [&](const std::string& why) {
            Warn(d.line, "challenge '" + r.id + "' left out: " + why);
        };
        // The first check that fails gives the only reason logged.
        if (r.id.empty()) return leaveOut("it has no id");
        if (r.id.starts_with(ChallengeList::kReservedIdPrefix))
            return leaveOut("ids beginning with \"Challenge \" are another game's keys");
        if (ids_.count(r.id)) return leaveOut("the id is used by an earlier challenge");
        if (!d.hasMode) return leaveOut("no mode");
        if (!IsChallengeModeName(r.mode)) return leaveOut("unknown mode '" + r.mode + "'");
        if (!d.hasTitle) return leaveOut("no title");
        if (r.kind == ChallengeRecord::Kind::Objective) {
            if (!d.hasObjective) return leaveOut("no objective");
            if (r.objective < 1) return leaveOut("the objective must be at least 1");
        }
        // An id is taken only once its challenge is accepted, so a section that was left out does
        // not block a later one with the same id.
        ids_.insert(r.id);
        records_.push_back(r);
    }

    // A view, not a copy: the source name must outlive the reader.
    std::string_view source_;
    std::optional<Draft> draft_;
    std::vector<ChallengeRecord> records_;
    std::set<std::string> ids_;
};

}  // namespace

std::vector<ChallengeRecord> ChallengeList::Parse(std::string_view text, std::string_view source) {
    Reader reader(source);
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        // Blank and comment lines are counted too, so the numbers in the log match the text. A
        // last line without '\n' is read before the loop ends.
        reader.Line(++number, text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return reader.Done();
}

std::vector<ChallengeRecord> ChallengeList::Load(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("Challenge list not found: " + std::string(path));
        return {};
    }
    // The loaded text lives until Parse returns, and the records hold their own strings, so no
    // view into it is left over.
    return Parse(*text, path);
}

}  // namespace swishbolt
