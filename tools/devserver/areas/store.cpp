// The hall's store: its pages and shelves, what it delivers, and its red dots.
#include "devserver/areas/payments.h"
#include "devserver/areas/pictures.h"
#include "platform/core/text.h"

namespace DevServer {
namespace {

using namespace Platform;

// A price in this currency is paid by an order, not from a balance: Exchange refuses it, and
// DeliverOrder accepts nothing else.
constexpr std::string_view kMoney = "yuan";
// Goods with this prefix are credited to the balance named after it, so "user:chip" adds chips.
// Other goods are kept as belongings.
constexpr std::string_view kBalancePrefix = "user:";
// Keeps a price or an amount times the count far inside 64 bits. The dearest case, 8,880,000 times
// 999, is about 8.9 billion, which 32 bits would not hold.
constexpr int64_t kMostUnits = 999;

// Paying `price` of `currency` gives `amount` of `goods`: coin_60 takes 60 conch and gives 60,000
// chips.
struct Product {
    std::string_view id;
    std::string_view page;
    std::string_view name;
    std::string_view picture;
    std::string_view goods;  ///< The key of an item's configuration.
    int64_t amount;
    std::string_view currency;
    int64_t price;
};

/// The packs of a page rise in size, as the client expects of a shelf.
constexpr Product kProducts[] = {
    {"conch_60", "conch", "60点券", "voucher", "user:conch", 60, kMoney, 6},
    {"conch_180", "conch", "180点券", "voucher", "user:conch", 180, kMoney, 18},
    {"conch_300", "conch", "300点券", "voucher", "user:conch", 300, kMoney, 30},
    {"conch_680", "conch", "680点券", "voucher", "user:conch", 680, kMoney, 68},
    {"conch_1280", "conch", "1280点券", "voucher", "user:conch", 1280, kMoney, 128},
    {"conch_3280", "conch", "3280点券", "voucher", "user:conch", 3280, kMoney, 328},
    {"coin_60", "coin", "一把金币", "coin", "user:chip", 60'000, "conch", 60},
    {"coin_180", "coin", "一袋金币", "coin", "user:chip", 185'000, "conch", 180},
    {"coin_300", "coin", "一罐金币", "coin", "user:chip", 320'000, "conch", 300},
    {"coin_680", "coin", "一箱金币", "coin", "user:chip", 750'000, "conch", 680},
    {"coin_1280", "coin", "一车金币", "coin", "user:chip", 1'500'000, "conch", 1280},
    {"coin_3280", "coin", "一座金山", "coin", "user:chip", 4'000'000, "conch", 3280},
    {"table", "decoration", "翡翠牌桌", "gift", "item:1001", 7, "chip", 200'000},
    {"frame", "decoration", "金星头像框", "star", "item:1002", 1, "conch", 200},
    {"backs", "decoration", "锦绣牌背", "tile", "item:1003", 30, "diamond", 300},
    {"cheer", "decoration", "金杯胡牌特效", "trophy", "item:1004", 30, "chip", 8'880'000},
};

// The first of each pair must equal the `page` of some products, or its tab comes out empty. The
// second is the tab's title.
constexpr std::pair<std::string_view, const char*> kPages[] = {
    {"conch", "点券"}, {"coin", "金币"}, {"decoration", "装扮"}};

/// How much of each item a player has, by its key.
using Belongings = std::map<std::string, int64_t>;

// The pointer leads into the constant table, so it stays valid. An unknown id gives null, which
// each caller has to check.
const Product* FindProduct(std::string_view id) {
    const auto found = std::ranges::find(kProducts, id, &Product::id);
    return found == std::end(kProducts) ? nullptr : found;
}

// Products come out in table order, so the order of kProducts is the order on the shelf. An
// unknown page gives an empty list.
JsonArray Listing(const Server& server, std::string_view page) {
    JsonArray products;
    for (const Product& product : kProducts) {
        if (product.page != page) continue;
        const bool isCharge = product.currency == kMoney;
        // For a pack paid in yuan, price_diamond carries the amount bought instead of the price:
        // conch_60 has price 6 and price_diamond 60, while frame has 200 in both.
        products.push_back(JsonObject{
            {"id", product.id},
            {"name", product.name},
            {"buy_type", isCharge ? "charge" : "exchange"},
            {"price", ToText(product.price)},
            {"price_item_id", isCharge ? "" : fmt::format("{}{}", kBalancePrefix, product.currency)},
            {"price_diamond", ToText(isCharge ? product.amount : product.price)},
            {"itemtype", product.goods},
            {"content_desc", ToText(product.amount)},
            {"pic_mj", PictureUrl(server, product.picture)},
        });
    }
    return products;
}

/// The entry and the page both count the decorations that the player still lacks.
JsonObject RedDots(Player& player, const char* action) {
    const Belongings& owned = player.State<Belongings>("store");
    // An item counts as owned once its key is there, whatever the amount. With none of the four
    // decorations the count is 4; after buying the frame it is 3, and a second frame changes
    // nothing.
    const int64_t lacking = std::ranges::count_if(kProducts, [&](const Product& product) {
        return product.page == "decoration" && !owned.contains(std::string(product.goods));
    });
    const JsonObject counter{{"showType", "num"}, {"count", lacking}};
    return {{"action", action}, {"redDotInfo", JsonObject{{"store", counter}, {"store_decoration", counter}}}};
}

/// What one player buys.
struct Sale {
    // Takes no payment, so the caller must have taken the price or seen it paid. Credit pushes the
    // new balance by itself; belongings have no such push, so the red dots are sent here, as their
    // count may have dropped.
    void Deliver(const Product& product, int64_t count) const {
        if (product.goods.starts_with(kBalancePrefix)) {
            server.hall.Credit(player, std::string(product.goods.substr(kBalancePrefix.size())),
                               product.amount * count);
        } else {
            // A first purchase starts from 0, and later ones add up: three lots of the table make
            // 21.
            player.State<Belongings>("store")[std::string(product.goods)] += product.amount * count;
            server.hall.Push(player, "game", RedDots(player, "red_dot_update"));
        }
        server.hall.Push(player, "prod_delivery", {{"prodId", product.id}, {"prodName", product.name}});
    }

    // The price is taken before anything is handed over, so false means that neither balance nor
    // belongings changed.
    bool Exchange(const Product& product, int64_t count) const {
        // A count below 1 has to stop here, since a negative one would turn the debit below into a
        // credit.
        if (product.currency == kMoney || count < 1 || count > kMostUnits) return false;
        // A negative credit is the debit, and it fails when the balance would fall below zero. Two
        // frames cost 400 conch, so a player with 399 keeps them all.
        if (!server.hall.Credit(player, std::string(product.currency), -product.price * count)) return false;
        Deliver(product, count);
        return true;
    }

    /// Buys what the app info of a pack names. Vouchers that were bought towards coins become a coin pack on the way.
    void FollowUp(std::string_view appInfo) const {
        // "prodId:table|count:2" becomes two entries. A part that does not split into exactly a
        // key and a value is skipped.
        std::map<std::string, std::string> wish;
        for (const std::string& entry : Split(appInfo, '|')) {
            if (const auto pair = Split(entry, ':'); pair.size() == 2) wish[pair[0]] = pair[1];
        }
        const Product* wanted = FindProduct(wish["prodId"]);
        // A count that is missing or does not parse as a 16-bit number becomes 1.
        const int64_t count = TryParse<int16_t>(wish["count"]).value_or(1);
        // The first attempt uses what the player already has. It ends here if no known product is
        // named, if the purchase went through, or if the price is not in chips, which are what the
        // coin packs give.
        if (!wanted || Exchange(*wanted, count) || wanted->currency != "chip") return;

        // The table costs 200,000 chips, so a player with 50,000 is short of 150,000. The first
        // pack that covers this is coin_180 with 185,000; after it the player has 235,000 and the
        // second attempt succeeds. This picks the smallest fitting pack only while the coin packs
        // stand in rising order.
        const int64_t shortfall = wanted->price * count - player.balances["chip"];
        const auto pack = std::ranges::find_if(
            kProducts, [&](const Product& product) { return product.page == "coin" && product.amount >= shortfall; });
        // Exchange also fails for a count below 1, and then the shortfall is zero or less and any
        // pack would seem to fit. The first test keeps vouchers from being spent on that. A
        // shortfall above the largest pack buys nothing.
        if (shortfall > 0 && pack != std::end(kProducts) && Exchange(*pack, 1)) Exchange(*wanted, count);
    }

    Server& server;
    Player& player;
};

// False lets the next deliverer try. A wrong price throws instead, since false would pass a known
// product on to the others and to the exchange for diamonds. The prices are small whole numbers,
// which a double holds exactly, so they can be compared directly.
bool DeliverOrder(Server& server, const Order& order) {
    const Product* product = FindProduct(order.prodId);
    if (!product) return false;
    if (product->currency != kMoney || order.price != static_cast<double>(product->price)) {
        throw Error("That is not the price of {}", product->id);
    }
    const Sale sale{server, *order.player};
    // The pack comes first, because the follow-up spends the vouchers it brings.
    sale.Deliver(*product, 1);
    sale.FollowUp(order.appInfo);
    return true;
}

void AnswerBuy(HallCall& call) {
    const Sale sale{call.server, call.player};
    const Product* product = FindProduct(TextForm(Member(call.params, "prodId")));
    if (!product) return call.Reply({{"code", 1}, {"info", "没有这件商品"}});
    // Code 2 stands for whatever Exchange refuses, which includes a count outside 1 to 999 and a
    // product sold for yuan.
    if (!sale.Exchange(*product, AsInt64(RequireMember(call.params, "count")))) {
        return call.Reply({{"code", 2}, {"info", "余额不足"}});
    }
    // The reply speaks for the product that was bought. Whether the follow-up purchase succeeds
    // does not change its code.
    sale.FollowUp(TextForm(Member(call.params, "appInfo")));
    call.Reply({{"code", 0}});
}

void AnswerPages(HallCall& call) {
    JsonArray tabs;
    for (const auto& [page, title] : kPages) {
        tabs.push_back(JsonObject{{"name", title}, {"subStore", page}, {"items", Listing(call.server, page)}});
    }
    call.Reply({{"tabs", tabs}});
}

void AnswerShelf(HallCall& call) {
    const std::string name = AsString(RequireMember(call.params, "name"));
    // "basis_conch" is a second name for the conch page. The reply still carries the name that was
    // asked for.
    call.Reply({{"name", name}, {"products", Listing(call.server, name == "basis_conch" ? "conch" : name)}});
}

void Install(Server& server) {
    Hall& hall = server.hall;
    hall.On("store_config_update", AnswerPages);
    hall.On("game_get_shelves_products", AnswerShelf);
    hall.On("store_buy", AnswerBuy);
    // Without std::ref, bind_front would try to store a copy of the server.
    server.Shared<Payments>().deliverers.push_back(std::bind_front(DeliverOrder, std::ref(server)));

    hall.On("game_red_dot_info", [](HallCall& call) { call.Reply(RedDots(call.player, "red_dot_info")); });
    // The same counts as in the handler above, but sent unasked each time a player binds, and
    // under the action of an update.
    hall.bound += [&hall](Player& player) { hall.Push(player, "game", RedDots(player, "red_dot_update")); };

    server.OnCommand("holds", "CURRENCY|ITEM AMOUNT", "check a balance of the player, or how much of an item they have",
                     [&server](const Words& words) {
                         Player& player = server.players.Current();
                         // This is a copy, so adding the balances and looking up an unknown name
                         // leave the player's own record alone. An unknown name reads as 0, so
                         // "holds item:1002 0" passes for a player without the frame.
                         Belongings all = player.State<Belongings>("store");
                         all.insert(player.balances.begin(), player.balances.end());
                         const int64_t held = all[Word(words, 0)];
                         if (held != Parse<int64_t>(Word(words, 1))) throw Error("The player holds {}", held);
                         return "";
                     });
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
