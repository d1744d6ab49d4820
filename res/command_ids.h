#pragma once
// Command numbers of menus, accelerators, toolbar buttons and pop-up menus. The menu
// tables in res/menus name them; the build makes the table of names from this file, so a
// constant is written here in the form of those below, one a line.

// Menu bars: without a day window, and while one is active.
inline constexpr int IDR_MAINFRAME = 2;
inline constexpr int IDR_VEKTYPE = 3;

// Framework commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
inline constexpr int ID_FILE_MRU_FILE4 = 57619;
inline constexpr int ID_EDIT_CLEAR_MEAL = 57633;
inline constexpr int ID_EDIT_COPY_MEAL = 57634;
inline constexpr int ID_EDIT_CUT_MEAL = 57635;
inline constexpr int ID_EDIT_PASTE_MEAL = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
// Our own: no framework number exists for redo.
inline constexpr int ID_EDIT_REDO = 32990;
// Our own: the printout as a PDF file.
inline constexpr int ID_FILE_EXPORT_PDF = 32991;
inline constexpr int ID_WINDOW_ARRANGE = 57649;
inline constexpr int ID_WINDOW_CASCADE = 57650;
inline constexpr int ID_WINDOW_TILE = 57651;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_INDEX = 57666;
inline constexpr int ID_HELP_USING = 57667;
inline constexpr int ID_CONTEXT_HELP = 57668;
inline constexpr int ID_HELP = 57669;
inline constexpr int ID_DEFAULT_HELP = 57670;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;

// Program commands.
inline constexpr int ID_TOOLS_DESIRABLE_WEIGHT = 32768;
inline constexpr int ID_TOOLS_CALORIC_NEED = 32769;
inline constexpr int ID_OPTIONS_SEARCH_MODE = 32772;
inline constexpr int ID_OPTIONS_GROUPS_MODE = 32773;
inline constexpr int ID_TOOLS_BMI = 32776;
inline constexpr int ID_OPTIONS_PERSONAL_DB = 32777;
inline constexpr int ID_OPTIONS_PRINTER_FONT = 32778;
inline constexpr int ID_TOOLS_CHOLESTEROL = 32779;
inline constexpr int ID_TOOLS_WEIGHT_PLAN = 32780;
inline constexpr int ID_OPTIONS_FAT_WARNING = 32782;
inline constexpr int ID_VIEW_CALORIC_ANALYSIS = 32785;
inline constexpr int ID_VIEW_NUTRIENT_ANALYSIS = 32786;
inline constexpr int ID_OPTIONS_SCREEN_COLOR = 32793;
inline constexpr int ID_OPTIONS_INTAKE_PREFERENCE = 32794;
// Sort pop-up: 32836 + (nutrient - 1) for nutrients 1-9.
inline constexpr int ID_SORT_FIRST = 32836;
inline constexpr int ID_SORT_LAST = 32844;
inline constexpr int ID_QINPUT_GRAMS = 32900;
inline constexpr int ID_QINPUT_OUNCES = 32901;
inline constexpr int ID_QINPUT_SERVINGS = 32902;
inline constexpr int ID_QINPUT_LEFT_BUTTON = 32903;
inline constexpr int ID_TOOLS_CALORIC_EXPENDITURE = 32909;
inline constexpr int ID_FIND_LOWEST = 32936;
inline constexpr int ID_FIND_HIGHEST = 32937;
// Sent to the main frame to redraw the caloric-equivalence text.
inline constexpr int ID_CALORIC_EQUIVALENCE = 32939;
inline constexpr int ID_OPTIONS_REVERSE_GROUPS = 32941;
inline constexpr int ID_OPTIONS_USDA_FOOD = 32960;
inline constexpr int ID_OPTIONS_EDIT_PERSONAL = 32961;
// Options > Reference Values: classic or current.
inline constexpr int ID_OPTIONS_REFERENCE_CLASSIC = 32970;
inline constexpr int ID_OPTIONS_REFERENCE_CURRENT = 32971;
// Tools > About You: the person every calculator is for.
inline constexpr int ID_TOOLS_ABOUT_YOU = 32972;

// Pop-up menus of the planner view, delivered to the view alone.
// Quick amounts: servings .1 to 5, ounces 1 to 8, grams 10 to 500.
inline constexpr int ID_QUICK_SERVINGS_FIRST = 32795;
inline constexpr int ID_QUICK_OUNCES_FIRST = 32815;
inline constexpr int ID_QUICK_GRAMS_FIRST = 32825;
// Find by nutrient 1-9: 32939 + (nutrient - 1). The same number as the main frame's
// ID_CALORIC_EQUIVALENCE, which never reaches the view through routing.
inline constexpr int ID_FIND_NUTRIENT_FIRST = 32939;
inline constexpr int ID_FIND_NUTRIENT_LAST = 32947;

// The diary: today's day file, trends over weeks, food suggestions for the active day.
inline constexpr int ID_FILE_TODAY = 33600;
inline constexpr int ID_VIEW_TRENDS = 33601;
inline constexpr int ID_TOOLS_SUGGEST_FOODS = 33602;
// Days by date: the day before and after a dated day window, any date from a calendar, the
// same meal of the day before, the weight log and the diary folder.
inline constexpr int ID_DIARY_PREVIOUS_DAY = 33620;
inline constexpr int ID_DIARY_NEXT_DAY = 33621;
inline constexpr int ID_DIARY_GO_TO_DATE = 33622;
inline constexpr int ID_EDIT_COPY_PREVIOUS_MEAL = 33623;
inline constexpr int ID_TOOLS_LOG_WEIGHT = 33624;
inline constexpr int ID_EDIT_UNDO_WEIGHT = 33625;
inline constexpr int ID_OPTIONS_DIARY_FOLDER = 33626;
// The food list's sort buttons from the menu and the keyboard.
inline constexpr int ID_OPTIONS_SORT_ASCENDING = 33610;
inline constexpr int ID_OPTIONS_SORT_DESCENDING = 33611;
