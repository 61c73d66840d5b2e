#pragma once

#include "mahjong/hall/todo/todo_task_manager.h"

namespace Halmora {

/// The names of the hall's tasks, and what ties the runner to the rest of the hall.
class TodoTaskWrapper : public TodoTaskManager {
public:
    static constexpr char TodoRepSceneShop[] = "rep_sence_shop";
    static constexpr char TodoRepShop[] = "rep_shop";
    static constexpr char TodoEnterSubsys[] = "enter_subsys";
    static constexpr char TodoRankEntryView[] = "pop_rank_entry";
    static constexpr char TodoQSDeadLine[] = "user_vududiv_medal_deadline";
    static constexpr char TodoQSMedalLevelUp[] = "user_vududiv_medal_levelup";
    static constexpr char TodoQSTaskLevelUp[] = "user_vududiv_medal_table_task_levelup";
    static constexpr char TodoQSPromotion[] = "user_vududiv_medal_level_discount";
    static constexpr char TodoQSPushWindow[] = "user_vududiv_medal_guide";
    static constexpr char TodoWeekCard[] = "week_card_info";
    static constexpr char TodoMonthCard[] = "month_card_info";
    static constexpr char Todo2MatchCollection[] = "Jump2MattchCollectionAction";
    static constexpr char TodoOpenTournament[] = "pop_tournament_entry";
    static constexpr char TodoOpenTargetMatch[] = "JumpStandardMatchAction";
    static constexpr char Todo2QRKView[] = "Jump2QRKViewAction";
    static constexpr char Todo2WEVAView[] = "Jump2WEVAViewAction";

    /// Registers the jumps to the competitions.
    static void Init();

    /// A raw handler for "todo_tasks", and a listener to the window manager's [shown, window]. Neither is bound while
    /// the scripts run the server's lists, or each task would run twice.
    static void OnTodoTaskMsgHandler(const Json& message);
    static void OnWindowStateChange(Args args);
};

}  // namespace Halmora
