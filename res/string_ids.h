#pragma once
// IDS_ string resource numbers. Each area keeps its own section.

// --- food ---
inline constexpr int IDS_NO_PERSONAL_FOODS = 30100;
// A whole number's text where the number is negative.
inline constexpr int IDS_NOT_AVAILABLE = 30101;
// Personal food editor and the survey table dialog.
inline constexpr int IDS_PERSONAL_FIELD_NAME = 31000;
inline constexpr int IDS_PERSONAL_FIELD_SERVING = 31001;
inline constexpr int IDS_PERSONAL_FIELD_GRAMS = 31002;
inline constexpr int IDS_PERSONAL_BAD_NAME = 31003;
inline constexpr int IDS_PERSONAL_BAD_SERVING = 31004;
inline constexpr int IDS_PERSONAL_BAD_VALUE = 31005;
inline constexpr int IDS_PERSONAL_TOO_LONG = 31006;
inline constexpr int IDS_PERSONAL_FILE_FULL = 31007;
inline constexpr int IDS_PERSONAL_WRITE_FAILED = 31008;
inline constexpr int IDS_PERSONAL_READ_FAILED = 31009;
inline constexpr int IDS_USDA_DIALOG_TITLE = 31010;
inline constexpr int IDS_PERSONAL_EDITOR_TITLE = 31011;
inline constexpr int IDS_USDA_SEARCH = 31012;
inline constexpr int IDS_USDA_PORTION = 31013;
inline constexpr int IDS_USDA_ADD = 31014;
inline constexpr int IDS_PERSONAL_NEW = 31015;
inline constexpr int IDS_PERSONAL_SAVE = 31016;
inline constexpr int IDS_PERSONAL_DELETE = 31017;
inline constexpr int IDS_PERSONAL_CLOSE = 31018;
inline constexpr int IDS_USDA_PER_SERVING = 31019;
inline constexpr int IDS_USDA_ADDED = 31020;
inline constexpr int IDS_USDA_FOUND = 31021;
inline constexpr int IDS_PERSONAL_DELETE_ASK = 31022;
inline constexpr int IDS_PERSONAL_NAME_LABEL = 31023;
inline constexpr int IDS_PERSONAL_SERVING_LABEL = 31024;
inline constexpr int IDS_PERSONAL_NEW_ITEM = 31025;
inline constexpr int IDS_USDA_FILE_NOTE = 31026;
inline constexpr int IDS_APP_USERFOOD_OPTION = 31027;
inline constexpr int IDS_PERSONAL_ONE_SERVING = 31028;

// --- food: recipes, their editor and their messages; the search that finds nothing ---
inline constexpr int IDS_RECIPE_FILE_NOTE = 31400;
inline constexpr int IDS_RECIPE_BAD_SERVINGS = 31401;
inline constexpr int IDS_RECIPE_NO_ITEMS = 31402;
inline constexpr int IDS_RECIPE_TOO_MANY_ITEMS = 31403;
inline constexpr int IDS_RECIPE_SERVING_TOO_BIG = 31404;
inline constexpr int IDS_RECIPE_NAME_TAKEN = 31405;
inline constexpr int IDS_RECIPE_HOLDS_ITSELF = 31406;
inline constexpr int IDS_CLI_NOTHING_FOUND = 31407;
inline constexpr int IDS_RECIPES = 31408;
inline constexpr int IDS_FAVOURITE_MARK = 31409;
inline constexpr int IDS_FAVOURITE_SPOKEN = 31410;
inline constexpr int IDS_CLI_RECIPE_NO_STDIN = 31420;
inline constexpr int IDS_CLI_RECIPE_UNREADABLE = 31421;
inline constexpr int IDS_CLI_RECIPE_BAD_LINE = 31422;
inline constexpr int IDS_CLI_RECIPE_NO_SURVEY_CODE = 31423;
inline constexpr int IDS_CLI_RECIPE_NO_SUCH_FOOD = 31424;
inline constexpr int IDS_CLI_RECIPE_WHICH_FOOD = 31425;
inline constexpr int IDS_CLI_RECIPE_AMOUNT = 31426;
inline constexpr int IDS_RECIPE_NOT_FOUND = 31427;
inline constexpr int IDS_CLI_RECIPE_HEAD = 31428;
inline constexpr int IDS_CLI_RECIPE_TOTAL = 31429;
inline constexpr int IDS_CLI_RECIPE_SERVING = 31430;
inline constexpr int IDS_CLI_RECIPE_NAME_HELP = 31431;
inline constexpr int IDS_CLI_RECIPE_SERVINGS_HELP = 31432;
inline constexpr int IDS_CLI_RECIPE_COOKED_HELP = 31433;
inline constexpr int IDS_CLI_RECIPE_REPLACE_HELP = 31434;
inline constexpr int IDS_CLI_RECIPE_USE_REPLACE = 31435;
inline constexpr int IDS_CLI_RECIPE_ITEM_FORM = 31436;
inline constexpr int IDS_CLI_RECIPE_ENTRY_GONE = 31437;
inline constexpr int IDS_CLI_RECIPE_HELP = 31438;
inline constexpr int IDS_CLI_RECIPE_EXAMPLES = 31439;
inline constexpr int IDS_CLI_RECIPE_NEW_HELP = 31440;
inline constexpr int IDS_CLI_RECIPE_ITEM_HELP = 31441;
inline constexpr int IDS_CLI_RECIPE_FROM_HELP = 31442;
inline constexpr int IDS_CLI_RECIPE_LIST_HELP = 31443;
inline constexpr int IDS_CLI_RECIPE_LIST_LINE = 31444;
inline constexpr int IDS_CLI_RECIPE_SHOW_HELP = 31445;
inline constexpr int IDS_CLI_RECIPE_NONE_SO_NAMED = 31446;

// --- base ---
// A programming error: code asked for a part no running session provides, or sessions
// ended out of order.
inline constexpr int IDS_NO_SESSION_PART = 30102;
inline constexpr int IDS_SESSION_END_ORDER = 30103;

// --- day ---
// Profile section and key names ("BMI" is IDS_BMI_SECTION).
inline constexpr int IDS_PROFILE_NUTRIENT = 20019;
inline constexpr int IDS_PROFILE_VELGRAPH = 20020;
inline constexpr int IDS_PROFILE_NIP = 20031;
inline constexpr int IDS_PROFILE_CALORIC_NEED = 20032;
inline constexpr int IDS_PROFILE_AGE = 20033;
inline constexpr int IDS_PROFILE_HEIGHT = 20035;
inline constexpr int IDS_PROFILE_SEX = 20037;
inline constexpr int IDS_PROFILE_CURRENT_WEIGHT = 20041;
inline constexpr int IDS_PROFILE_ACTIVITY_LEVEL = 20042;
inline constexpr int IDS_PROFILE_DAYS = 20043;
inline constexpr int IDS_PROFILE_WEIGHT = 20048;
inline constexpr int IDS_PROFILE_ACTIVITY = 20049;
inline constexpr int IDS_PROFILE_COLOR = 20060;
inline constexpr int IDS_PROFILE_DURATION = 20061;
inline constexpr int IDS_PROFILE_FAVORITE_ACTIVITY = 20062;
inline constexpr int IDS_PROFILE_CALEXP = 20063;
inline constexpr int IDS_PROFILE_WEIGHT_CONTROL_PLAN = 20064;
inline constexpr int IDS_PROFILE_RECOMMENDED_WEIGHT = 20065;
inline constexpr int IDS_PROFILE_IDEAL_WEIGHT = 20067;
inline constexpr int IDS_PROFILE_TC = 20069;
inline constexpr int IDS_PROFILE_LDL = 20070;
inline constexpr int IDS_PROFILE_HDL = 20071;
inline constexpr int IDS_PROFILE_TRI = 20072;
inline constexpr int IDS_PROFILE_AGE_GROUP = 20073;
inline constexpr int IDS_PROFILE_OPTIONS = 20088;
inline constexpr int IDS_PROFILE_LEFT_BUTTON_QINPUT = 20089;
inline constexpr int IDS_PROFILE_RIGHT_BUTTON = 20090;
inline constexpr int IDS_PROFILE_FAT_WARNING_PERCENT = 20091;

// Messages of the day file reader and writer; "%1" is the file's path.
inline constexpr int IDS_UNEXPECTED_FILE_FORMAT = 30000;
inline constexpr int IDS_FILE_NOT_FOUND = 30001;
inline constexpr int IDS_WRITE_ACCESS_DENIED = 30002;
inline constexpr int IDS_READ_ACCESS_DENIED = 30003;
inline constexpr int IDS_DISK_FULL = 30004;
inline constexpr int IDS_WRITE_ERROR = 30005;
inline constexpr int IDS_READ_ERROR = 30006;
inline constexpr int IDS_INVALID_FILENAME = 30007;
inline constexpr int IDS_FAILED_TO_OPEN_DOC = 30008;
inline constexpr int IDS_FAILED_TO_SAVE_DOC = 30009;

// --- app ---

// --- shell ---
// Title of the main frame and of every message box.
inline constexpr int IDS_MAIN_TITLE = 2;
// Document string of the day type: fields separated by newlines.
inline constexpr int IDS_DOC_TYPE = 3;
inline constexpr int IDS_DISK_UNAVAILABLE = 18;
inline constexpr int IDS_DISK_FREE = 19;
inline constexpr int IDS_COPROCESSOR_ABSENT = 20;
inline constexpr int IDS_COPROCESSOR_PRESENT = 21;
inline constexpr int IDS_MEMORY_FREE = 22;
inline constexpr int IDS_PRODUCT_NAME = 400;
inline constexpr int IDS_ABOUT_CAPTION = 401;
inline constexpr int IDS_ABOUT_LINE3 = 402;
inline constexpr int IDS_ABOUT_LINE1 = 403;
inline constexpr int IDS_ABOUT_LINE2 = 404;
inline constexpr int IDS_SPLASH_NOTICE1 = 405;  // to 410: the splash's notice lines
// The About box's credits: the sources of the current reference values.
inline constexpr int IDS_ABOUT_CREDITS = 30620;
inline constexpr int IDS_APP_TITLE = 57344;
inline constexpr int IDS_IDLE_MESSAGE = 57345;
inline constexpr int IDS_INDICATOR_CAPS = 59137;
inline constexpr int IDS_INDICATOR_NUM = 59138;
inline constexpr int IDS_INDICATOR_SCRL = 59139;
inline constexpr int IDS_UNTITLED = 61440;
inline constexpr int IDS_OPEN_TITLE = 61441;
inline constexpr int IDS_SAVE_AS_TITLE = 61442;
inline constexpr int IDS_ALL_FILES_FILTER = 61443;
inline constexpr int IDS_FAILED_TO_LAUNCH_HELP = 61703;
inline constexpr int IDS_ASK_TO_SAVE = 61709;
inline constexpr int IDS_HELP_TITLE = 61710;
inline constexpr int IDS_PRINT_SETUP_TITLE = 61711;
// The help window's buttons.
inline constexpr int IDS_HELP_CONTENTS = 30600;
inline constexpr int IDS_HELP_BACK = 30601;
inline constexpr int IDS_HELP_FORWARD = 30602;
inline constexpr int IDS_HELP_USING_HELP = 30603;
// The program's --help text.
inline constexpr int IDS_APP_DESCRIPTION = 30610;
inline constexpr int IDS_APP_FILE_ARGUMENT = 30611;
// The print path shared by every printout.
inline constexpr int IDS_PAGE_N_OF_M = 61720;
inline constexpr int IDS_PAGES_PAST_END = 61721;
inline constexpr int IDS_EXPORT_PDF_TITLE = 61722;
inline constexpr int IDS_PDF_NOT_WRITTEN = 61724;
inline constexpr int IDS_PRINT_PREVIEW_TITLE = 61725;
inline constexpr int IDS_EXPORT_PDF_ACTION = 61726;
inline constexpr int IDS_PREVIEW_BUTTON = 61727;
inline constexpr int IDS_PRINT_PREVIEW_ITEM = 61728;
inline constexpr int IDS_PRINT_ITEM = 61729;
inline constexpr int IDS_PRINTING_PAGE = 61730;
inline constexpr int IDS_PRINT_CANCEL = 61731;
inline constexpr int IDS_PRINT_LAYING_OUT = 61732;
// The print preview's tool bar.
inline constexpr int IDS_PREVIEW_FIRST_PAGE = 61733;
inline constexpr int IDS_PREVIEW_PREVIOUS_PAGE = 61734;
inline constexpr int IDS_PREVIEW_NEXT_PAGE = 61735;
inline constexpr int IDS_PREVIEW_LAST_PAGE = 61736;
inline constexpr int IDS_PREVIEW_PAGE = 61737;
inline constexpr int IDS_PREVIEW_OF_PAGES = 61738;
inline constexpr int IDS_PREVIEW_FIT_WIDTH = 61739;
inline constexpr int IDS_PREVIEW_FIT_PAGE = 61740;
inline constexpr int IDS_PREVIEW_ZOOM_IN = 61741;
inline constexpr int IDS_PREVIEW_ZOOM_OUT = 61742;
inline constexpr int IDS_PREVIEW_PORTRAIT = 61743;
inline constexpr int IDS_PREVIEW_LANDSCAPE = 61744;
inline constexpr int IDS_PREVIEW_PAGE_SETUP = 61745;
inline constexpr int IDS_PREVIEW_CLOSE = 61746;
inline constexpr int IDS_PREVIEW_PAGES = 61747;
inline constexpr int IDS_PREVIEW_MORE = 61748;

// --- calc ---
inline constexpr int IDS_ACTIVITY_NAME_BASE = 500;  // + activity index 0-129
inline constexpr int IDS_SELECT_FAVORITE_ACTIVITY = 20068;
inline constexpr int IDS_CLASS_LOW = 20074;
inline constexpr int IDS_CLASS_BORDERLINE_LOW = 20075;
inline constexpr int IDS_CLASS_DESIRABLE = 20076;
inline constexpr int IDS_CLASS_BORDERLINE_HIGH = 20077;
inline constexpr int IDS_CLASS_HIGH = 20078;
inline constexpr int IDS_CLASS_VERY_HIGH = 20079;
inline constexpr int IDS_RISK_VERY_LOW = 20080;  // up to 20085 "Very High ..."
// Reference values: BMI classes (six, underweight to obese III), the BMI graph's
// current labels (three), an unsafe projection, cholesterol without a number.
inline constexpr int IDS_BMI_CLASS_BASE = 21000;
inline constexpr int IDS_BMI_LABEL_NORMAL = 21006;
inline constexpr int IDS_BMI_LABEL_OVERWEIGHT = 21007;
inline constexpr int IDS_BMI_LABEL_OBESE = 21008;
inline constexpr int IDS_PLAN_NOT_SAFE = 21009;
inline constexpr int IDS_AS_LOW_AS_POSSIBLE = 21010;
inline constexpr int IDS_NEED_BASIS = 21011;  // %1 resting kcal, %2 activity factor
// Where each figure of the calculators comes from, as orvanel-cli calc names it.
inline constexpr int IDS_SOURCE_CLASSIC = 21020;
inline constexpr int IDS_SOURCE_MIFFLIN = 21021;
inline constexpr int IDS_SOURCE_ACTIVITY_FACTOR = 21022;
inline constexpr int IDS_SOURCE_ENERGY = 21023;
inline constexpr int IDS_SOURCE_PROTEIN = 21024;
inline constexpr int IDS_SOURCE_CARBOHYDRATE = 21025;
inline constexpr int IDS_SOURCE_FAT = 21026;
inline constexpr int IDS_SOURCE_CHOLESTEROL = 21027;
inline constexpr int IDS_SOURCE_SODIUM = 21028;
inline constexpr int IDS_SOURCE_FIBER = 21029;
inline constexpr int IDS_SOURCE_POTASSIUM = 21030;
inline constexpr int IDS_SOURCE_CALCIUM = 21031;
inline constexpr int IDS_SOURCE_WHO_BMI = 21032;
inline constexpr int IDS_SOURCE_HALL = 21033;
inline constexpr int IDS_CLASS_OPTIMAL = 21040;
inline constexpr int IDS_CLASS_NEAR_OPTIMAL = 21041;
inline constexpr int IDS_CLASS_NORMAL = 21042;
inline constexpr int IDS_SOURCE_ATP3 = 21043;
inline constexpr int IDS_SOURCE_BMI_NORMAL_RANGE = 21044;
inline constexpr int IDS_SOURCE_ACTIVITY_TABLE = 21045;
inline constexpr int IDS_PARSE_INT = 61712;
inline constexpr int IDS_PARSE_INT_RANGE = 61713;
// Texts of the calculators and the printed weight control plan; "%1" to "%4" are filled in.
inline constexpr int IDS_PLAN_TITLE = 30200;
inline constexpr int IDS_PLAN_FILE_NAME = 30201;
inline constexpr int IDS_PLAN_ACTIVITY_SCALE = 30202;  // measured for the value column only
inline constexpr int IDS_PLAN_CURRENT_WEIGHT = 30203;
inline constexpr int IDS_PLAN_ACTIVITY_LEVEL = 30204;
inline constexpr int IDS_PLAN_MAINTENANCE = 30205;
inline constexpr int IDS_PLAN_AVERAGE_INTAKE = 30206;
inline constexpr int IDS_PLAN_AVERAGE_FAT = 30207;
inline constexpr int IDS_PLAN_POUNDS = 30208;
inline constexpr int IDS_PLAN_CALORIES_A_DAY = 30209;
inline constexpr int IDS_PLAN_ON_AVERAGE = 30210;
inline constexpr int IDS_PLAN_PER_WEEK = 30211;
inline constexpr int IDS_PLAN_PER_MONTH = 30212;
inline constexpr int IDS_PLAN_PER_QUARTER = 30213;
inline constexpr int IDS_PLAN_PROJECTION = 30214;
inline constexpr int IDS_GAIN = 30215;
inline constexpr int IDS_LOSE = 30216;
inline constexpr int IDS_SELECT_PLAN_ITEM = 30217;
inline constexpr int IDS_CALORIC_EQUIVALENCE = 30220;
inline constexpr int IDS_REPETITIONS = 30221;
inline constexpr int IDS_HEIGHT_INCHES_OR_CM = 30222;
inline constexpr int IDS_WEIGHT_RANGE_POUNDS_OR_KG = 30223;
// Point labels of the cholesterol and body mass index graphs.
inline constexpr int IDS_GRAPH_BOTTOM = 30230;
inline constexpr int IDS_GRAPH_MIDDLE = 30231;
inline constexpr int IDS_GRAPH_TOP = 30232;
inline constexpr int IDS_GRAPH_YOU = 30233;
inline constexpr int IDS_GRAPH_AVERAGE = 30234;
inline constexpr int IDS_GRAPH_OBESE = 30235;

// --- dialogs ---
inline constexpr int IDS_BMI_SECTION = 20066;

// --- planner ---
// Headings of the analysis panel's six columns: 770 + column.
inline constexpr int IDS_PANEL_HEADING_BASE = 770;
// Messages, pop-up menu titles, the view's button captions and the search field's prompt.
inline constexpr int IDS_MEAL_EMPTY = 30500;
inline constexpr int IDS_CLIPBOARD_EMPTY = 30501;
inline constexpr int IDS_NO_FOOD_IN_FILE = 30502;
inline constexpr int IDS_LIST_OUT_OF_MEMORY = 30503;
inline constexpr int IDS_NO_ENTRY_FOUND = 30504;
inline constexpr int IDS_SORT_OUT_OF_MEMORY = 30505;  // %1: the number of items
inline constexpr int IDS_FIND_LOWEST_IN = 30510;
inline constexpr int IDS_FIND_HIGHEST_IN = 30511;
inline constexpr int IDS_SORT_ASCENDING = 30512;
inline constexpr int IDS_SORT_DESCENDING = 30513;
inline constexpr int IDS_PER_100G = 30514;
inline constexpr int IDS_DELETE_BUTTON = 30520;
inline constexpr int IDS_SEARCH_BUTTON = 30521;
inline constexpr int IDS_EAT_BUTTON = 30522;
inline constexpr int IDS_AMOUNT_OK_BUTTON = 30523;
inline constexpr int IDS_GLOBAL_SEARCH_BUTTON = 30524;
inline constexpr int IDS_LOCAL_SEARCH_BUTTON = 30525;
inline constexpr int IDS_NORMAL_ORDER_BUTTON = 30526;
inline constexpr int IDS_REVERSE_ORDER_BUTTON = 30527;
inline constexpr int IDS_SEARCH_PROMPT = 30528;
// The placeholder of the search field, which is always shown above the food list.
inline constexpr int IDS_SEARCH_PLACEHOLDER = 36400;
// Serving counts: "1.5 units", and "1 unit " right after a food is added.
inline constexpr int IDS_UNITS = 30530;
inline constexpr int IDS_ONE_UNIT = 30531;
// Quick input menus: "%1 oz." and "%1 g".
inline constexpr int IDS_QUICK_OUNCES = 30532;
inline constexpr int IDS_QUICK_GRAMS = 30533;
// Amounts typed in any unit: the units every food knows, a text that is no amount ("%1" the
// text, "%2" the units of the food), an amount past what an entry holds.
inline constexpr int IDS_AMOUNT_UNITS = 33700;
inline constexpr int IDS_AMOUNT_UNREADABLE = 33701;
inline constexpr int IDS_AMOUNT_TOO_LARGE = 33702;
// The food group chooser's two lists after the groups, and the food list's menu of them.
inline constexpr int IDS_RECENT_FOODS = 33703;
inline constexpr int IDS_FAVOURITE_FOODS = 33704;
inline constexpr int IDS_MARK_FAVOURITE = 33705;
inline constexpr int IDS_UNMARK_FAVOURITE = 33706;
// A food line's second column and what a screen reader reads of the line.
inline constexpr int IDS_FOOD_LINE_COLUMN = 33707;
inline constexpr int IDS_FOOD_LINE_SPOKEN = 33708;
inline constexpr int IDS_ADD_MARK_TIP = 33709;
// The column in a narrow list (the calories alone), and in a list sorted by a nutrient: the
// nutrient, its value per 100 g and its unit; short: the value and unit.
inline constexpr int IDS_FOOD_LINE_KCAL = 36401;
inline constexpr int IDS_FOOD_LINE_SORTED = 36402;
inline constexpr int IDS_FOOD_LINE_SORTED_SHORT = 36403;
// The day at a glance above the analysis panel: the energy against its target (eaten, target,
// left or over; alone without a target), the shares of the calories (whole and brief), the
// legend of the bars' colours and marks, the hint of an empty meal, the Suggest button's text.
inline constexpr int IDS_DAY_ENERGY_LEFT = 36410;
inline constexpr int IDS_DAY_ENERGY_OVER = 36411;
inline constexpr int IDS_DAY_ENERGY_ALONE = 36412;
inline constexpr int IDS_DAY_SHARES = 36413;
inline constexpr int IDS_DAY_SHARES_BRIEF = 36414;
inline constexpr int IDS_DAY_SUMMARY_NAME = 36415;
// The legend: the four colours' words (by intake class), the target mark's, the preferred
// range strip's, and the whole
// legend as a screen reader reads it.
inline constexpr int IDS_DAY_LEGEND_BASE = 36416;
inline constexpr int IDS_DAY_LEGEND_TARGET = 36420;
inline constexpr int IDS_DAY_LEGEND_RANGE = 36424;
inline constexpr int IDS_DAY_LEGEND_SPOKEN = 36421;
// What an empty meal list says (%1: the I Eat button's caption), and the tip of a % RDA bar
// (%1 the nutrient, %2 the percentage, %3 the class in words).
inline constexpr int IDS_EMPTY_MEAL_HINT = 36422;
inline constexpr int IDS_BAR_TIP = 36423;
// Accessible names of the view's controls, also the picture buttons' tooltips; the fat
// indicators' names take the warning level as %1.
inline constexpr int IDS_NAME_MEAL_CHOOSER = 30540;
inline constexpr int IDS_NAME_GROUP_CHOOSER = 30541;
inline constexpr int IDS_NAME_MEAL_LIST = 30542;
inline constexpr int IDS_NAME_FOOD_LIST = 30543;
inline constexpr int IDS_NAME_AMOUNT = 30544;
inline constexpr int IDS_NAME_SEARCH_TEXT = 30545;
inline constexpr int IDS_NAME_FAT_WARNING = 30546;
inline constexpr int IDS_NAME_FAT_OK = 30547;
inline constexpr int IDS_NAME_ITEM_ANALYSIS = 30548;
inline constexpr int IDS_NAME_GLOBAL_SEARCH = 30549;
inline constexpr int IDS_NAME_LOCAL_SEARCH = 30550;
inline constexpr int IDS_NAME_NORMAL_ORDER = 30551;
inline constexpr int IDS_NAME_REVERSE_ORDER = 30552;
inline constexpr int IDS_NAME_SORT_ASCENDING = 30553;
inline constexpr int IDS_NAME_SORT_DESCENDING = 30554;
// A meal list entry read aloud: food and serving, servings, grams.
inline constexpr int IDS_MEAL_ENTRY_SPOKEN = 30555;
// "Undo %1", "Redo %1" with the step's name, by the kind of change.
inline constexpr int IDS_UNDO_STEP = 30556;
inline constexpr int IDS_REDO_STEP = 30557;
inline constexpr int IDS_STEP_NAME_BASE = 30558;  // + insert, remove, set grams, clear meal
// The analysis panel read as a table: its name, the % RDA bars' colours in words (by
// intake class: below, within, above, far above), the calorie split bars (%1 percent,
// %2 the fat warning level).
inline constexpr int IDS_NAME_ANALYSIS_TABLE = 30580;
inline constexpr int IDS_INTAKE_CLASS_BASE = 30581;
inline constexpr int IDS_CALORIES_SHARE = 30585;
inline constexpr int IDS_CALORIES_FROM_FAT_WARNING = 30586;

// --- editing ---

// --- report ---
inline constexpr int IDS_NUTRITIONAL_ANALYSIS = 20093;
inline constexpr int IDS_CALORIES_FROM_FAT = 20094;
// Texts of the printed analysis; "%1" is filled in.
inline constexpr int IDS_REPORT_FILE_NAME = 30400;
inline constexpr int IDS_REPORT_FOOD_NAME = 30401;
inline constexpr int IDS_REPORT_MEAL_TOTAL = 30402;
inline constexpr int IDS_REPORT_DAY_TOTAL = 30403;
inline constexpr int IDS_REPORT_DAY_FAT_PERCENT = 30404;
inline constexpr int IDS_REPORT_DOCTOR_NOTICE = 30405;
inline constexpr int IDS_REPORT_FAT_FOOTNOTE = 30406;
inline constexpr int IDS_NO_PRINTER_DEFAULTS = 30410;
inline constexpr int IDS_NO_PRINTER_CONTEXT = 30411;
inline constexpr int IDS_CONTINUED = 20095;  // after a meal title on the next page
inline constexpr int IDS_PERCENT_RDA = 774;

// --- cli ---
// orvanel-cli's help, messages and the words of its text output; "%1" to "%4" are filled in.
// An examples string holds one command a line.
inline constexpr int IDS_CLI_USAGE_ERROR = 30700;
inline constexpr int IDS_CLI_ABOUT = 30701;
inline constexpr int IDS_CLI_EXIT_STATUS = 30702;
inline constexpr int IDS_CLI_VERSION = 30703;
inline constexpr int IDS_CLI_VERSION_HELP = 30704;
inline constexpr int IDS_CLI_UNKNOWN_COMMAND = 30706;
inline constexpr int IDS_CLI_EXAMPLES = 30707;
inline constexpr int IDS_CLI_DAY_HELP = 30709;
inline constexpr int IDS_CLI_SHOW_HELP = 30710;
inline constexpr int IDS_CLI_SHOW_EXAMPLES = 30711;
inline constexpr int IDS_CLI_TOTALS_HELP = 30712;
inline constexpr int IDS_CLI_DAYS_HELP = 30713;
inline constexpr int IDS_CLI_TOTALS_EXAMPLES = 30714;
inline constexpr int IDS_CLI_ADD_HELP = 30715;
inline constexpr int IDS_CLI_MEAL_HELP = 30716;
inline constexpr int IDS_CLI_FOOD_HELP = 30717;
inline constexpr int IDS_CLI_GRAMS_HELP = 30718;
inline constexpr int IDS_CLI_ADD_EXAMPLES = 30719;
inline constexpr int IDS_CLI_IMPORT_HELP = 30720;
inline constexpr int IDS_CLI_CSV_HELP = 30721;
inline constexpr int IDS_CLI_OUTPUT_DAY_HELP = 30722;
inline constexpr int IDS_CLI_IMPORT_EXAMPLES = 30723;
inline constexpr int IDS_CLI_PRINT_HELP = 30724;
inline constexpr int IDS_CLI_PDF_HELP = 30725;
inline constexpr int IDS_CLI_FONT_HELP = 30726;
inline constexpr int IDS_CLI_FAT_LEVEL_HELP = 30727;
inline constexpr int IDS_CLI_PRINT_EXAMPLES = 30728;
inline constexpr int IDS_CLI_FONT_SIZE_HELP = 30850;
inline constexpr int IDS_CLI_PAPER_HELP = 30851;
inline constexpr int IDS_CLI_LANDSCAPE_HELP = 30852;
inline constexpr int IDS_CLI_FOODS_HELP = 30730;
inline constexpr int IDS_CLI_GROUP_HELP = 30731;
inline constexpr int IDS_CLI_SEARCH_HELP = 30732;
inline constexpr int IDS_CLI_PERSONAL_HELP = 30733;
inline constexpr int IDS_CLI_FOODS_EXAMPLES = 30734;
inline constexpr int IDS_CLI_USDA_HELP = 30735;
inline constexpr int IDS_CLI_USDA_PER_100G = 30736;
inline constexpr int IDS_CLI_SEARCH_EMPTY = 30740;
inline constexpr int IDS_CLI_STANDARD_OUTPUT = 30742;
inline constexpr int IDS_CLI_ROW_TOO_LONG = 30750;
inline constexpr int IDS_CLI_ROW_FIELDS = 30751;
inline constexpr int IDS_CLI_ROW_MEAL = 30752;
inline constexpr int IDS_CLI_ROW_FOOD = 30753;
inline constexpr int IDS_CLI_ROW_GRAMS = 30754;
inline constexpr int IDS_CLI_HEADER_MISSING = 30755;
inline constexpr int IDS_CLI_HEADER_NO_COLUMN = 30756;
inline constexpr int IDS_CLI_HEADER_TWICE = 30757;
inline constexpr int IDS_CLI_ENTRY_AMOUNTS = 30760;
inline constexpr int IDS_CLI_MEAL_TOTAL = 30761;
inline constexpr int IDS_CLI_DAY_TOTAL = 30762;
inline constexpr int IDS_CLI_PERCENTS = 30763;
inline constexpr int IDS_CLI_AVERAGE = 30764;
inline constexpr int IDS_CLI_TREND_HELP = 30800;
inline constexpr int IDS_CLI_TREND_DIR_HELP = 30801;
inline constexpr int IDS_CLI_TREND_FROM_HELP = 30802;
inline constexpr int IDS_CLI_TREND_TO_HELP = 30803;
inline constexpr int IDS_CLI_TREND_EXAMPLES = 30804;
inline constexpr int IDS_CLI_TREND_AVERAGE = 30805;
inline constexpr int IDS_CLI_TREND_EMPTY_DAY = 33060;
inline constexpr int IDS_CLI_TREND_WEIGHT = 33061;      // %1 weight, %2 trend weight
inline constexpr int IDS_CLI_TREND_TREND_ONLY = 33062;  // %1 trend weight
inline constexpr int IDS_CLI_WEIGHT_HELP = 33063;
inline constexpr int IDS_CLI_WEIGHT_ADD_HELP = 33064;
inline constexpr int IDS_CLI_WEIGHT_LIST_HELP = 33065;
inline constexpr int IDS_CLI_WEIGHT_REMOVE_HELP = 33066;
inline constexpr int IDS_CLI_WEIGHT_DATE_HELP = 33067;
inline constexpr int IDS_CLI_WEIGHT_VALUE_HELP = 33068;
inline constexpr int IDS_CLI_WEIGHT_FAT_HELP = 33069;
inline constexpr int IDS_CLI_WEIGHT_WAIST_HELP = 33070;
inline constexpr int IDS_CLI_WEIGHT_NOTE_HELP = 33071;
inline constexpr int IDS_CLI_WEIGHT_DIARY_HELP = 33072;
inline constexpr int IDS_CLI_WEIGHT_EXAMPLES = 33073;
inline constexpr int IDS_CLI_WEIGHT_LOGGED = 33074;    // %1 date, %2 weight
inline constexpr int IDS_CLI_WEIGHT_REPLACED = 33075;  // %1 date, %2 weight, %3 the one before
inline constexpr int IDS_CLI_WEIGHT_REMOVED = 33076;   // %1 date, %2 weight
inline constexpr int IDS_CLI_WEIGHT_NONE = 33077;      // %1 date, %2 folder
inline constexpr int IDS_CLI_WEIGHT_BAD_FAT = 33078;
inline constexpr int IDS_CLI_WEIGHT_LINE = 33079;  // %1 date, %2 weight, %3 trend
inline constexpr int IDS_CLI_WEIGHT_FAT = 33080;
inline constexpr int IDS_CLI_WEIGHT_WAIST = 33081;
inline constexpr int IDS_CLI_NOT_A_DATE = 33082;
inline constexpr int IDS_CLI_BAD_DATE = 30806;
inline constexpr int IDS_CLI_SUGGEST_HELP = 30810;
inline constexpr int IDS_CLI_SUGGEST_DESCRIPTION = 30811;
inline constexpr int IDS_CLI_SUGGEST_EXAMPLES = 30812;
inline constexpr int IDS_CLI_SUGGEST_TOTAL = 30813;
inline constexpr int IDS_CLI_SUGGEST_UNMET = 30814;
inline constexpr int IDS_CLI_SUGGEST_FOOD = 30815;
inline constexpr int IDS_CLI_OUNCES_HELP = 30770;
inline constexpr int IDS_CLI_SERVINGS_HELP = 30771;
inline constexpr int IDS_CLI_AMOUNT_HELP = 30772;
inline constexpr int IDS_CLI_AMOUNT_ONE = 30773;
inline constexpr int IDS_CLI_AMOUNT_AT_MOST_ONE = 30774;
inline constexpr int IDS_CLI_USERFOOD_HELP = 30775;
inline constexpr int IDS_CLI_ENTRY_HELP = 30776;
inline constexpr int IDS_CLI_REMOVE_HELP = 30777;
inline constexpr int IDS_CLI_REMOVE_EXAMPLES = 30778;
inline constexpr int IDS_CLI_SET_HELP = 30779;
inline constexpr int IDS_CLI_SET_EXAMPLES = 30780;
inline constexpr int IDS_CLI_EXPORT_HELP = 30781;
inline constexpr int IDS_CLI_EXPORT_OUTPUT_HELP = 30782;
inline constexpr int IDS_CLI_EXPORT_EXAMPLES = 30783;
// calc: the health calculators.
inline constexpr int IDS_CLI_CALC_HELP = 30900;
inline constexpr int IDS_CLI_CALC_DESCRIPTION = 30901;
inline constexpr int IDS_CLI_CALC_EXAMPLES = 30902;
inline constexpr int IDS_CLI_CALC_REFERENCE_HELP = 30904;
inline constexpr int IDS_CLI_CALC_SEX_HELP = 30905;
inline constexpr int IDS_CLI_CALC_RANGE_HELP = 30906;  // %1 what, %2 to %3, default %4
inline constexpr int IDS_CLI_CALC_OUT_OF_RANGE = 30907;
inline constexpr int IDS_CLI_CALC_AGE = 30908;
inline constexpr int IDS_CLI_CALC_WEIGHT = 30909;
inline constexpr int IDS_CLI_CALC_HEIGHT = 30910;
inline constexpr int IDS_CLI_CALC_ACTIVITY = 30911;
inline constexpr int IDS_CLI_CALC_DURATION = 30912;
inline constexpr int IDS_CLI_CALC_EXERCISE = 30913;
inline constexpr int IDS_CLI_CALC_DAYS = 30914;
inline constexpr int IDS_CLI_CALC_INTAKE = 30915;
inline constexpr int IDS_CLI_CALC_LIPID_DEFAULT = 30916;
inline constexpr int IDS_CLI_CALC_DESIRABLE_AGE_HELP = 30917;
inline constexpr int IDS_CLI_CALC_CHOL_AGE_HELP = 30918;
inline constexpr int IDS_CLI_CALC_ESTIMATE_HELP = 30919;
inline constexpr int IDS_CLI_CALC_PLAN_DAYS_HELP = 30920;
inline constexpr int IDS_CLI_CALC_PLAN_NEEDS_DAYS = 30921;
inline constexpr int IDS_CLI_CALC_NEED_HELP = 30922;
inline constexpr int IDS_CLI_CALC_BMI_HELP = 30923;
inline constexpr int IDS_CLI_CALC_DESIRABLE_HELP = 30924;
inline constexpr int IDS_CLI_CALC_EXPENDITURE_HELP = 30925;
inline constexpr int IDS_CLI_CALC_PLAN_HELP = 30926;
inline constexpr int IDS_CLI_CALC_CHOLESTEROL_HELP = 30927;
inline constexpr int IDS_CLI_CALC_NEED_EXAMPLES = 30928;
inline constexpr int IDS_CLI_CALC_BMI_EXAMPLES = 30929;
inline constexpr int IDS_CLI_CALC_DESIRABLE_EXAMPLES = 30930;
inline constexpr int IDS_CLI_CALC_EXPENDITURE_EXAMPLES = 30931;
inline constexpr int IDS_CLI_CALC_PLAN_EXAMPLES = 30932;
inline constexpr int IDS_CLI_CALC_CHOLESTEROL_EXAMPLES = 30933;
inline constexpr int IDS_CLI_CALC_LINE = 30934;         // %1 label, %2 value
inline constexpr int IDS_CLI_CALC_LINE_SOURCE = 30935;  // %1 label, %2 value, %3 source
inline constexpr int IDS_CLI_CALC_LIPID_BASE = 30936;   // four: TC, LDL, HDL, TRI
// Labels of the text output, then the values' units.
inline constexpr int IDS_CLI_CALC_LABEL_BASE = 30940;
inline constexpr int IDS_CLI_CALC_UNIT_BASE = 30980;
inline constexpr int IDS_CLI_CALC_INTAKE_DEFAULT = 30990;
inline constexpr int IDS_CLI_NOT_A_FOOD_INDEX = 30785;
inline constexpr int IDS_CLI_FOOD_NEEDED = 30786;
inline constexpr int IDS_CLI_NO_FOOD_NAMED = 30787;
inline constexpr int IDS_CLI_FOODS_MATCH = 30788;
inline constexpr int IDS_CLI_MORE_FOODS = 30789;
inline constexpr int IDS_CLI_AMOUNT_TOO_LARGE = 30790;
inline constexpr int IDS_CLI_AMOUNT_UNREADABLE = 30791;
inline constexpr int IDS_CLI_AMOUNT_OR_MEASURE = 30792;
inline constexpr int IDS_CLI_AVERAGE_OF = 30795;

// orvanel-cli's one voice (res/strings/cli_voice.tsv)
inline constexpr int IDS_CLI_TAKES_WHOLE = 38100;
inline constexpr int IDS_CLI_TAKES_GRAMS = 38101;
inline constexpr int IDS_CLI_TAKES_MEAL = 38102;
inline constexpr int IDS_CLI_TAKES_POSITIVE = 38103;
inline constexpr int IDS_CLI_TAKES_ONE_OF = 38104;
inline constexpr int IDS_CLI_LIST_OR = 38105;
inline constexpr int IDS_CLI_FORMAT_CHOICES_HELP = 38106;
inline constexpr int IDS_CLI_UNKNOWN_OPTION = 38107;
inline constexpr int IDS_CLI_UNEXPECTED_ARGUMENT = 38108;
inline constexpr int IDS_CLI_NEEDS_VALUE = 38109;
inline constexpr int IDS_CLI_CANNOT_READ_VALUE = 38110;
inline constexpr int IDS_CLI_COMMAND_NEEDED = 38111;
inline constexpr int IDS_CLI_PERSONAL_FOOD_MISSING = 38112;
inline constexpr int IDS_CLI_STRICT_HELP = 38113;
inline constexpr int IDS_CLI_ENTRY_SERVINGS = 38114;
inline constexpr int IDS_CLI_ENTRY_AMOUNT = 38115;
inline constexpr int IDS_CLI_TAKES_NUTRIENTS = 38116;
inline constexpr int IDS_CLI_ENTRIES_HELP = 38117;
inline constexpr int IDS_CLI_ENTRIES_DAYS_HELP = 38118;
inline constexpr int IDS_CLI_ENTRIES_FROM_HELP = 38119;
inline constexpr int IDS_CLI_ENTRIES_TO_HELP = 38120;
inline constexpr int IDS_CLI_NUTRIENTS_HELP = 38121;
inline constexpr int IDS_CLI_ENTRIES_EXAMPLES = 38122;
inline constexpr int IDS_CLI_FOOD_NOT_EXIST = 38123;
inline constexpr int IDS_CLI_FOOD_NOT_IN_MEAL = 38124;
inline constexpr int IDS_CLI_FOOD_IN_MEAL_SEVERAL = 38125;
inline constexpr int IDS_CLI_ENTRY_FOOD_HELP = 38126;
inline constexpr int IDS_CLI_TAKES_ENTRY = 38127;
inline constexpr int IDS_CLI_PRINT_HELPER_MISSING = 38128;
inline constexpr int IDS_CLI_NO_ENTRY = 38131;
inline constexpr int IDS_CLI_AT_LINE = 38132;
inline constexpr int IDS_APP_E_OPTION = 38140;
inline constexpr int IDS_APP_UNKNOWN_OPTION = 38141;

// --- graph ---
inline constexpr int IDS_DAY_FILE_PATTERN = 799;
inline constexpr int IDS_CURRENT_DAY = 20001;
inline constexpr int IDS_FOOD_ITEM = 20002;
inline constexpr int IDS_NUTRIENTS_FROM = 20004;
inline constexpr int IDS_CALORIES = 20009;
inline constexpr int IDS_PERCENTAGE_FROM_EACH_MEAL = 20017;
inline constexpr int IDS_GRAPH_NO_DATA = 30300;
// Bar labels of the caloric analysis.
inline constexpr int IDS_GRAPH_PROTEIN = 30301;
inline constexpr int IDS_GRAPH_CARBOHYDRATE = 30302;
inline constexpr int IDS_GRAPH_FAT = 30303;

// --- diary ---
inline constexpr int IDS_TRENDS_TITLE = 33000;
inline constexpr int IDS_TRENDS_LAST_7 = 33001;
inline constexpr int IDS_TRENDS_LAST_30 = 33002;
inline constexpr int IDS_TRENDS_LAST_90 = 33003;
inline constexpr int IDS_TRENDS_FROM_TO = 33004;
inline constexpr int IDS_TRENDS_RANGE = 33005;
inline constexpr int IDS_TRENDS_NUTRIENT = 33006;
inline constexpr int IDS_TRENDS_FROM = 33007;
inline constexpr int IDS_TRENDS_TO = 33008;
inline constexpr int IDS_TRENDS_DATE = 33009;
inline constexpr int IDS_TRENDS_FILE = 33010;
inline constexpr int IDS_TRENDS_AVERAGE = 33011;
inline constexpr int IDS_TRENDS_RECOMMENDED = 33012;
inline constexpr int IDS_TRENDS_PREFERRED = 33013;
inline constexpr int IDS_TRENDS_EXPORT_CSV = 33014;
inline constexpr int IDS_TRENDS_PREVIEW = 33015;
inline constexpr int IDS_TRENDS_EXPORT_PDF = 33016;
inline constexpr int IDS_TRENDS_PRINT = 33017;
inline constexpr int IDS_TRENDS_CLOSE = 33018;
inline constexpr int IDS_TRENDS_SUMMARY = 33019;
inline constexpr int IDS_TRENDS_NO_DAYS = 33020;
inline constexpr int IDS_CSV_FILTER = 33021;
inline constexpr int IDS_PDF_FILTER = 33022;
inline constexpr int IDS_TRENDS_WRITE_FAILED = 33023;
inline constexpr int IDS_TRENDS_HEADING = 33024;
inline constexpr int IDS_TRENDS_TABLE = 33025;
inline constexpr int IDS_TRENDS_CHART_DESCRIPTION = 33026;
inline constexpr int IDS_INTAKE_CLASS_BELOW = 33027;
inline constexpr int IDS_INTAKE_CLASS_WITHIN = 33028;
inline constexpr int IDS_INTAKE_CLASS_ABOVE = 33029;
inline constexpr int IDS_INTAKE_CLASS_FAR_ABOVE = 33030;
inline constexpr int IDS_TRENDS_READING = 33031;
inline constexpr int IDS_TRENDS_FOLDER_UNREADABLE = 33032;
inline constexpr int IDS_DIARY_FOLDER_FAILED = 33040;
inline constexpr int IDS_DIARY_NO_DAYS_BETWEEN = 33041;  // %1 from, %2 to, %3 folder
inline constexpr int IDS_MAINTENANCE_MISSING = 33042;    // %1 of %2 days, %3 of %4 weights
inline constexpr int IDS_MAINTENANCE_KNOWN = 33043;  // %1 energy, %2-%3 range, %4 days, %5 weights
inline constexpr int IDS_MAINTENANCE_NEEDS_MORE = 33044;     // %1 the missing text
inline constexpr int IDS_DIARY_EMPTY_DAYS_LEFT_OUT = 33045;  // %1 count
inline constexpr int IDS_WEIGHT_LOG_UNREAD = 33046;          // %1 file, %2 line numbers
inline constexpr int IDS_WEIGHT_LOG_UNREAD_ONE = 33047;      // %1 file, %2 line number
inline constexpr int IDS_GO_TO_DATE_TITLE = 33048;
inline constexpr int IDS_GO_TO_DATE_MARKS = 33049;
inline constexpr int IDS_LOG_WEIGHT_TITLE = 33050;
inline constexpr int IDS_LOG_WEIGHT_DATE = 33051;
inline constexpr int IDS_LOG_WEIGHT_WEIGHT = 33052;  // %1 the unit of a bare number
inline constexpr int IDS_LOG_WEIGHT_FAT = 33053;
inline constexpr int IDS_LOG_WEIGHT_WAIST = 33054;  // %1 the unit of a bare number
inline constexpr int IDS_LOG_WEIGHT_NOTE = 33055;
inline constexpr int IDS_LOG_WEIGHT_REPLACES = 33056;  // %1 the weight logged before
inline constexpr int IDS_LOG_WEIGHT_LOGGED = 33057;    // %1 date, %2 weight
inline constexpr int IDS_DIARY_FOLDER_TITLE = 33058;
inline constexpr int IDS_COPY_MEAL_NONE = 33059;        // %1 meal title
inline constexpr int IDS_COPY_MEAL_DONE = 33090;        // %1 meal, %2 date, %3 count
inline constexpr int IDS_WEIGHT_UNDONE = 33091;         // %1 date
inline constexpr int IDS_WEIGHT_CHANGED_SINCE = 33092;  // %1 date
inline constexpr int IDS_LOG_WEIGHT_BAD_FAT = 33093;    // %1 the text

// --- suggest ---
inline constexpr int IDS_SUGGEST_TITLE = 33100;
inline constexpr int IDS_SUGGEST_PREFER_FAVOURITES = 33101;
inline constexpr int IDS_SUGGEST_USE_PERSONAL = 33102;
inline constexpr int IDS_SUGGEST_GROUPS = 33103;
inline constexpr int IDS_SUGGEST_FOODS = 33104;
inline constexpr int IDS_SUGGEST_FOOD = 33105;
inline constexpr int IDS_SUGGEST_SERVINGS = 33106;
inline constexpr int IDS_SUGGEST_GRAMS = 33107;
inline constexpr int IDS_SUGGEST_NUTRIENT = 33108;
inline constexpr int IDS_SUGGEST_NOW = 33109;
inline constexpr int IDS_SUGGEST_WITH = 33110;
inline constexpr int IDS_SUGGEST_RANGE = 33111;
inline constexpr int IDS_SUGGEST_EAT = 33112;
inline constexpr int IDS_SUGGEST_EXCLUDE = 33113;
inline constexpr int IDS_SUGGEST_AGAIN = 33114;
inline constexpr int IDS_SUGGEST_CLOSE = 33115;
inline constexpr int IDS_SUGGEST_NOTHING_SHORT = 33116;
inline constexpr int IDS_SUGGEST_ALL_MET = 33117;
inline constexpr int IDS_SUGGEST_UNMET = 33118;
inline constexpr int IDS_SUGGEST_STOPPED = 33119;
inline constexpr int IDS_SUGGEST_RANGE_TEXT = 33120;
inline constexpr int IDS_SUGGEST_CHANGES = 33121;
inline constexpr int IDS_SUGGEST_BUTTON_TIP = 33122;
inline constexpr int IDS_SUGGEST_BUTTON = 33123;

// The food suggestions' own texts: excesses, ranges and why a gap stays open.
inline constexpr int IDS_SUGGEST_EXCESS = 33800;
inline constexpr int IDS_SUGGEST_EXCESS_SWAP = 33801;
inline constexpr int IDS_SUGGEST_AIMED_AT = 33802;
inline constexpr int IDS_SUGGEST_RANGE_OF = 33803;
inline constexpr int IDS_SUGGEST_LIMIT_OF = 33804;
inline constexpr int IDS_SUGGEST_WHY_NO_FOOD = 33806;
inline constexpr int IDS_SUGGEST_WHY_LIMITS = 33807;
inline constexpr int IDS_SUGGEST_WHY_SERVINGS = 33808;
inline constexpr int IDS_SUGGEST_AND = 33809;
inline constexpr int IDS_SUGGEST_RULES = 33810;

// --- app: a damaged profile ---
inline constexpr int IDS_PROFILE_TOO_LARGE = 33603;
// --- app: a profile that cannot be written ---
inline constexpr int IDS_PROFILE_NOT_WRITTEN = 33650;
// --- day: a day file changed on disk since it was read, before Save writes over it ---
inline constexpr int IDS_FILE_CHANGED_ON_DISK = 33651;
inline constexpr int IDS_KEEP_MINE = 33652;
inline constexpr int IDS_RELOAD_THEIRS = 33653;
inline constexpr int IDS_SAVE_AS_INSTEAD = 33654;

// --- quality: the Nutrients window, the diet quality and orvanel-cli's every nutrient ---
inline constexpr int IDS_NUTRIENTS_TITLE = 36600;
inline constexpr int IDS_NUTRIENTS_SHOW = 36601;
inline constexpr int IDS_NUTRIENTS_TAB = 36602;
inline constexpr int IDS_QUALITY_TAB = 36603;
inline constexpr int IDS_NUTRIENTS_COL_NAME = 36604;
inline constexpr int IDS_NUTRIENTS_COL_AMOUNT = 36605;
inline constexpr int IDS_NUTRIENTS_COL_UNIT = 36606;
inline constexpr int IDS_NUTRIENTS_COL_PERCENT = 36607;
inline constexpr int IDS_NUTRIENTS_COL_BAR = 36608;
inline constexpr int IDS_NUTRIENTS_COL_KNOWN = 36609;
inline constexpr int IDS_NUTRIENTS_COL_TOP = 36610;
inline constexpr int IDS_NUTRIENTS_WITHOUT_VALUE = 36611;
inline constexpr int IDS_NUTRIENTS_RDA = 36612;
inline constexpr int IDS_NUTRIENTS_AI = 36613;
inline constexpr int IDS_NUTRIENTS_ENERGY_TARGET = 36614;
inline constexpr int IDS_NUTRIENTS_OF_TARGET = 36615;
inline constexpr int IDS_NUTRIENTS_NO_TARGET = 36616;
inline constexpr int IDS_NUTRIENTS_UPPER = 36617;
inline constexpr int IDS_NUTRIENTS_UPPER_OF = 36618;
inline constexpr int IDS_NUTRIENTS_OVER_UPPER = 36619;
inline constexpr int IDS_NUTRIENTS_UPPER_SUPPLEMENTS = 36620;
inline constexpr int IDS_NUTRIENTS_GUIDELINE = 36621;
inline constexpr int IDS_NUTRIENTS_TOP_FOOD = 36622;
inline constexpr int IDS_NUTRIENTS_SCOPE_DAY = 36623;
inline constexpr int IDS_NUTRIENTS_SCOPE_ENTRY = 36624;
inline constexpr int IDS_NUTRIENTS_ENTRIES = 36625;
inline constexpr int IDS_NUTRIENTS_NO_ENTRY = 36626;
inline constexpr int IDS_HEI_TOTAL = 36630;
inline constexpr int IDS_HEI_NONE = 36631;
inline constexpr int IDS_HEI_COL_COMPONENT = 36632;
inline constexpr int IDS_HEI_COL_SCORE = 36633;
inline constexpr int IDS_HEI_COL_POINTS = 36634;
inline constexpr int IDS_HEI_COL_EATEN = 36635;
inline constexpr int IDS_HEI_COL_FULL = 36636;
inline constexpr int IDS_HEI_CHANGES = 36637;
inline constexpr int IDS_HEI_CHANGE_MORE = 36638;
inline constexpr int IDS_HEI_CHANGE_LESS = 36639;
inline constexpr int IDS_HEI_WITHOUT_VALUES = 36640;
inline constexpr int IDS_HEI_PER_1000 = 36641;
inline constexpr int IDS_HEI_RATIO = 36642;
inline constexpr int IDS_HEI_PERCENT_ENERGY = 36643;
inline constexpr int IDS_HEI_NO_CHANGES = 36644;
inline constexpr int IDS_GROUPS_TITLE = 36650;
inline constexpr int IDS_GROUPS_COL_GROUP = 36651;
inline constexpr int IDS_GROUPS_COL_EATEN = 36652;
inline constexpr int IDS_GROUPS_COL_PATTERN = 36653;
inline constexpr int IDS_GROUPS_AT_LEAST = 36654;
inline constexpr int IDS_GROUPS_AT_MOST = 36655;
inline constexpr int IDS_LIMITS_TITLE = 36656;
inline constexpr int IDS_LIMITS_COL_LIMIT = 36657;
inline constexpr int IDS_LIMITS_COL_EATEN = 36658;
inline constexpr int IDS_LIMITS_COL_MOST = 36659;
inline constexpr int IDS_LIMITS_COL_STATE = 36660;
inline constexpr int IDS_LIMITS_OVER = 36661;
inline constexpr int IDS_LIMITS_WITHIN = 36662;
inline constexpr int IDS_LIMITS_UNDER = 36663;
inline constexpr int IDS_LIMITS_PERCENT = 36664;
inline constexpr int IDS_NUTRIENTS_BUTTON_TIP = 36665;
inline constexpr int IDS_CLI_EVERY_NUTRIENT_HELP = 36700;
inline constexpr int IDS_CLI_UNKNOWN_NUTRIENT = 36701;
inline constexpr int IDS_CLI_SCORE_HELP = 36702;
inline constexpr int IDS_CLI_SCORE_DAYS_HELP = 36703;
inline constexpr int IDS_CLI_SCORE_EXAMPLES = 36704;
inline constexpr int IDS_CLI_SCORE_DAY = 36705;
inline constexpr int IDS_CLI_SCORE_NONE = 36706;
inline constexpr int IDS_CLI_SCORE_ALL = 36707;
inline constexpr int IDS_CLI_SCORE_COMPONENT = 36708;
inline constexpr int IDS_CLI_SCORE_RANGE_ONLY_DIR = 36709;
inline constexpr int IDS_CLI_NUTRIENT_UNKNOWN_VALUE = 36710;
inline constexpr int IDS_CLI_FOODS_NUTRIENTS_HELP = 36711;
inline constexpr int IDS_CLI_PER_100G = 36712;
inline constexpr int IDS_CLI_PER_SERVING = 36713;
inline constexpr int IDS_REPORT_NUTRIENTS_TITLE = 36720;
inline constexpr int IDS_REPORT_NUTRIENTS_CONTINUED = 36721;

// --- units: lengths, weights and energies as a person writes them ---
inline constexpr int IDS_UNIT_SYMBOL_BASE = 34000;    // + EUnit
inline constexpr int IDS_UNIT_NAME_BASE = 34010;      // + EUnit
inline constexpr int IDS_UNIT_EXAMPLES_BASE = 34020;  // + EQuantity
inline constexpr int IDS_UNIT_ERROR_BASE = 34030;     // + EUnitError from kEmpty
inline constexpr int IDS_UNIT_OUT_OF_RANGE = 34040;
inline constexpr int IDS_UNIT_BARE_NUMBER = 34041;
inline constexpr int IDS_FEET_INCHES = 34042;
inline constexpr int IDS_UNIT_POUNDS_LABEL = 34043;
inline constexpr int IDS_UNIT_KCAL_LABEL = 34044;
inline constexpr int IDS_NEED_GOAL_BASIS = 34045;
inline constexpr int IDS_PLAN_KILOGRAMS = 34046;
inline constexpr int IDS_PLAN_KG_PER_WEEK = 34047;
inline constexpr int IDS_PLAN_KG_PER_MONTH = 34048;
inline constexpr int IDS_PLAN_KG_PER_QUARTER = 34049;
inline constexpr int IDS_PLAN_KG_PROJECTION = 34050;
inline constexpr int IDS_PLAN_KG_PER_WEEK_LABEL = 34051;  // then month, quarter, "kg in"

// orvanel-cli: options with units, profile show and set.
inline constexpr int IDS_CLI_OPTION_MESSAGE = 34100;    // %1 option, %2 message
inline constexpr int IDS_CLI_UNIT_OPTION_HELP = 34101;  // %1 what, %2 examples, %3 bare unit
inline constexpr int IDS_CLI_UNITS_HELP = 34102;
inline constexpr int IDS_CLI_ENERGY_HELP = 34103;
inline constexpr int IDS_CLI_PROFILE_NOT_WRITTEN = 34105;
inline constexpr int IDS_CLI_PROFILE_HELP = 34106;
inline constexpr int IDS_CLI_PROFILE_EXAMPLES = 34107;
inline constexpr int IDS_CLI_PROFILE_SHOW_HELP = 34108;
inline constexpr int IDS_CLI_PROFILE_SET_HELP = 34109;
inline constexpr int IDS_CLI_PROFILE_SET_EXAMPLES = 34110;
inline constexpr int IDS_CLI_PROFILE_SEX_HELP = 34111;
inline constexpr int IDS_CLI_PROFILE_AGE_HELP = 34112;
inline constexpr int IDS_CLI_PROFILE_BIRTH_HELP = 34113;
inline constexpr int IDS_CLI_PROFILE_HEIGHT_HELP = 34114;
inline constexpr int IDS_CLI_PROFILE_WEIGHT_HELP = 34115;
inline constexpr int IDS_CLI_PROFILE_GOAL_HELP = 34116;
inline constexpr int IDS_CLI_PROFILE_RATE_HELP = 34117;
inline constexpr int IDS_CLI_PROFILE_GOAL_DATE_HELP = 34118;
inline constexpr int IDS_CLI_PROFILE_REFERENCE_HELP = 34119;
inline constexpr int IDS_CLI_PROFILE_FEMALE = 34120;
inline constexpr int IDS_CLI_PROFILE_MALE = 34121;
inline constexpr int IDS_CLI_PROFILE_METRIC = 34122;
inline constexpr int IDS_CLI_PROFILE_US = 34123;
inline constexpr int IDS_CLI_PROFILE_CURRENT = 34124;
inline constexpr int IDS_CLI_PROFILE_CLASSIC = 34125;
inline constexpr int IDS_CLI_PROFILE_RAISED = 34126;
inline constexpr int IDS_CLI_PROFILE_NOT_REACHED = 34127;
inline constexpr int IDS_CLI_PROFILE_LABEL_BASE = 34130;  // + label of profile show
// About you.
inline constexpr int IDS_PERSON_KEEP_WEIGHT = 34200;
inline constexpr int IDS_PERSON_GOAL_TARGET = 34201;
inline constexpr int IDS_PERSON_GOAL_FLOOR = 34202;
inline constexpr int IDS_PERSON_GOAL_NEVER = 34203;
inline constexpr int IDS_PERSON_BAD_DATE = 34204;
inline constexpr int IDS_MOVE_TYPED_RANGES = 34060;
// orvanel-cli calc: figures in kJ, kJ a day, kg, kg in days and cm (in that order).
inline constexpr int IDS_CLI_CALC_UNIT_KJ = 34150;
inline constexpr int IDS_CLI_CALC_FROM_PROFILE_HELP = 34155;
inline constexpr int IDS_SOURCE_GOAL = 34156;

// --- base: the folder lock that writers wait for ---
inline constexpr int IDS_LOCK_WAITING = 37200;        // %1 the file
inline constexpr int IDS_LOCK_WAITING_LABEL = 37201;  // %1 the file
inline constexpr int IDS_LOCK_HELD = 37202;
inline constexpr int IDS_LOCK_HELD_WAITED = 37203;  // %1 seconds
inline constexpr int IDS_LOCK_CANNOT_MAKE = 37204;  // %1 the lock file, %2 why
inline constexpr int IDS_LOCK_IS_LINK = 37205;
inline constexpr int IDS_LOCK_IS_FOLDER = 37206;
inline constexpr int IDS_LOCK_NOT_FILE = 37207;
inline constexpr int IDS_LOCK_FAILED = 37208;  // %1 the file, %2 the reason
// --- food: the personal food file written as it is now ---
inline constexpr int IDS_PERSONAL_FILE_CHANGED = 37220;  // %1 the file
inline constexpr int IDS_PERSONAL_FOOD_GONE = 37221;     // %1 the file, %2 the food
