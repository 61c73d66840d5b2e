// The teaching course: each player's standing, its sale, and the narration packs.
#include "devserver/areas/payments.h"

namespace DevServer {
namespace {

using namespace Platform;

constexpr char kProductId[] = "teaching_course";
constexpr int64_t kGiftOfCoins = 29'800'000;
constexpr int64_t kGiftOfDiamonds = 2980;

// Kept in the player's state under "course". The defaults describe a player who has neither paid
// nor started.
struct Pupil {
    bool hasPaid = false;
    int32_t chapter = 0;
    int32_t section = 0;  ///< The level's position in the chapter.
};
// Lists the fields for reflection by name. A new field has to be added here too, or code that goes
// through the description will not see it.
BOOST_DESCRIBE_STRUCT(Pupil, (), (hasPaid, chapter, section))

Pupil& PupilOf(Player& player) { return player.State<Pupil>("course"); }

// The product goes out whether or not it was bought; "state" is 1 once it is paid for.
void TellStanding(HallCall& call) {
    const Pupil& pupil = PupilOf(call.player);
    const JsonObject product{{"id", kProductId}, {"name", "麻将宝典"}, {"price", "298"}, {"buy_type", "charge"}};
    call.Reply({{"state", pupil.hasPaid ? 1 : 0},
                {"chapter", pupil.chapter},
                {"section", pupil.section},
                {"product", product}});
}

// The client decides where it is: both numbers are stored as they come and sent back as stored.
void NoteProgress(HallCall& call) {
    Pupil& pupil = PupilOf(call.player);
    pupil.chapter = AsInt(RequireMember(call.params, "chapter"));
    pupil.section = AsInt(RequireMember(call.params, "section"));
    call.Reply({{"chapter", pupil.chapter}, {"section", pupil.section}});
}

// Returning false leaves an order for another product to the other deliverers, and true claims it.
// The payment is noted before the user info goes out, because the client answers that message by
// asking for its standing, which must then show the course as paid.
bool Deliver(Server& server, const Order& order) {
    if (order.prodId != kProductId) return false;
    PupilOf(*order.player).hasPaid = true;
    server.hall.Credit(*order.player, "chip", kGiftOfCoins);
    server.hall.Credit(*order.player, "diamond", kGiftOfDiamonds);
    // This is what makes the client ask for its standing again.
    server.hall.PushUserInfo(*order.player);
    return true;
}

// Uses only the file name from the path, so the packs lie side by side in one folder.
Reply ServePack(const Server& server, const Request& request) {
    const Path file = server.options.build / "content/course" / Path(request.path).filename();
    if (!Files::Exists(file)) return {.status = 404};
    return {200, std::string(AsChars(Files::Read(file))), "application/zip"};
}

void Install(Server& server) {
    server.hall.On("game_mj_teaching_info", TellStanding);
    server.hall.On("game_mj_teaching_update", NoteProgress);
    // bind_front copies its arguments, so std::ref is needed to bind the server itself.
    server.Shared<Payments>().deliverers.emplace_back(std::bind_front(Deliver, std::ref(server)));

    server.Deploy("hall.courseAudioHost", Json(server.Url("/course")));
    server.OnHttp("/course/zentil/baodian/audio/*", std::bind_front(ServePack, std::cref(server)));
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
