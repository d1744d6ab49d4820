#pragma once
// IDC_ control numbers of dialogs and of the planner view. Each area keeps its own section.

// --- food ---

// --- day ---

// --- app ---

// --- shell ---
// About box and splash: the icon picture, the text lines and the system values.
inline constexpr int IDC_ICON_PICTURE = 130;
inline constexpr int IDC_ABOUT_PRODUCT = 400;
inline constexpr int IDC_ABOUT_LINE3 = 402;
inline constexpr int IDC_ABOUT_LINE1 = 403;
inline constexpr int IDC_ABOUT_LINE2 = 404;
inline constexpr int IDC_SPLASH_NOTICE1 = 405;
inline constexpr int IDC_AVAIL_MEM = 131;
inline constexpr int IDC_MATH_COPROCESSOR = 134;
inline constexpr int IDC_DISK_SPACE = 135;
inline constexpr int IDC_ABOUT_CREDITS = 136;

// --- calc ---
// Caloric need (103) and caloric expenditure (260).
inline constexpr int IDC_SPINAGE = 169;
// IDC_SPINWEIGHT (154) is in the dialogs section.
// IDC_SPINACTIVITY (155) is in the graph section.
inline constexpr int IDC_SPINDURATION = 155;
inline constexpr int IDC_NEED_AGE = 168;
inline constexpr int IDC_NEED_WEIGHT = 167;  // also the weight text of 260
inline constexpr int IDC_NEED_ACTIVITY = 146;
inline constexpr int IDC_NEED_ENERGY = 170;
// Dialog 141: how the energy was found (resting energy x activity factor).
inline constexpr int IDC_NEED_BASIS = 171;
inline constexpr int IDC_NEED_PROTEIN = 301;
inline constexpr int IDC_NEED_CARBOHYDRATE = 302;
inline constexpr int IDC_NEED_TOTAL_FAT = 303;
inline constexpr int IDC_NEED_CHOLESTEROL = 305;
inline constexpr int IDC_NEED_SODIUM = 306;
inline constexpr int IDC_NEED_CALCIUM = 308;
inline constexpr int IDC_NEED_POTASSIUM = 309;
inline constexpr int IDC_NEED_FIBER = 310;
inline constexpr int IDC_CALEXP_FAVORITE = 253;
inline constexpr int IDC_CALEXP_DURATION = 254;
inline constexpr int IDC_CALEXP_CALORIES = 255;
inline constexpr int IDC_CALEXP_LIST = 261;
inline constexpr int IDC_CALEXP_REPETITIONS = 147;
// Intake preference (137): row k (1-9) has fields base + k and its "Use RDA" button.
inline constexpr int IDC_NIP_FROM_BASE = 1220;
inline constexpr int IDC_NIP_TO_BASE = 1230;
inline constexpr int IDC_COMMAND3D_BASE = 1240;
// Cholesterol profile (102): one of each per value, in the order TC, LDL, HDL, TRI.
inline constexpr int IDC_GRAPH1 = 1000;
inline constexpr int IDC_SPIN1 = 1007;
inline constexpr int IDC_CHOL_CLASS1 = 1011;
inline constexpr int IDC_CHOL_VALUE1 = 1015;
inline constexpr int IDC_CHOL_RISK = 1019;
inline constexpr int IDC_CHOL_AGE_GROUP = 1004;
inline constexpr int IDC_CHOL_ESTIMATE = 1005;
inline constexpr int IDC_CHOL_MALE = 162;
inline constexpr int IDC_CHOL_FEMALE = 163;

// --- dialogs ---
// Desirable weight (101) and body mass index (113) share the height and sex controls.
inline constexpr int IDC_HEIGHT_TEXT = 160;
inline constexpr int IDC_SPINHEIGHT = 161;
inline constexpr int IDC_MALE = 162;
inline constexpr int IDC_FEMALE = 163;
inline constexpr int IDC_AGE_19_34 = 256;
inline constexpr int IDC_AGE_OVER_34 = 257;
inline constexpr int IDC_WEIGHT_RANGE = 167;
// Body mass index (113).
inline constexpr int IDC_BMI_WEIGHT_TEXT = 167;
inline constexpr int IDC_SPINWEIGHT = 154;
inline constexpr int IDC_BMI_VALUE = 173;
inline constexpr int IDC_BMI_NOTE = 174;
inline constexpr int IDC_GRAPHBMI = 138;
inline constexpr int IDC_BMI_PRINT = 222;
// Fat warning level (116).
inline constexpr int IDC_FAT_PERCENT = 174;
inline constexpr int IDC_SPINFAT = 175;

// --- planner ---
// Child controls of the planner view.
inline constexpr int IDC_MEAL_CHOOSER = 2;
inline constexpr int IDC_GROUP_CHOOSER = 3;
inline constexpr int IDC_MEAL_LIST = 4;
inline constexpr int IDC_FOOD_LIST = 5;
inline constexpr int IDC_EAT = 56;
inline constexpr int IDC_DELETE = 57;
inline constexpr int IDC_AMOUNT_OK = 58;
inline constexpr int IDC_SEARCH = 59;
inline constexpr int IDC_SEARCH_TEXT = 60;
inline constexpr int IDC_AMOUNT = 110;
// The fat OK and the fat warning button share this id.
inline constexpr int IDC_FAT_INDICATOR = 112;
inline constexpr int IDC_ITEM_ANALYSIS = 113;
inline constexpr int IDC_SORT_ASCENDING = 114;
inline constexpr int IDC_SORT_DESCENDING = 115;
inline constexpr int IDC_NORMAL_ORDER = 116;
inline constexpr int IDC_REVERSE_ORDER = 117;
inline constexpr int IDC_GLOBAL_SEARCH = 118;
inline constexpr int IDC_LOCAL_SEARCH = 119;
// Pictures of the planner's picture buttons (":/pictures/<id>.svg").
inline constexpr int IDB_FAT_OK = 134;
inline constexpr int IDB_FAT_WARNING = 135;
inline constexpr int IDB_FAT_OK_MONO = 137;
inline constexpr int IDB_FAT_WARNING_MONO = 138;
inline constexpr int IDB_ITEM_ANALYSIS = 139;
inline constexpr int IDB_SORT_UP = 140;
inline constexpr int IDB_SORT_DOWN = 141;
inline constexpr int IDB_SORT_UP_LARGE = 142;
inline constexpr int IDB_SORT_DOWN_LARGE = 143;
inline constexpr int IDB_SORT_DOWN_ACTIVE = 144;
inline constexpr int IDB_SORT_UP_ACTIVE = 145;
inline constexpr int IDB_SORT_UP_ACTIVE_LARGE = 146;
inline constexpr int IDB_SORT_DOWN_ACTIVE_LARGE = 147;
inline constexpr int IDB_REVERSE = 153;
inline constexpr int IDB_REVERSE_ACTIVE = 154;
inline constexpr int IDB_NORMAL = 155;
inline constexpr int IDB_NORMAL_ACTIVE = 156;
inline constexpr int IDB_REVERSE_SMALL = 157;
inline constexpr int IDB_REVERSE_ACTIVE_SMALL = 158;
inline constexpr int IDB_NORMAL_ACTIVE_SMALL = 159;
inline constexpr int IDB_NORMAL_SMALL = 160;
inline constexpr int IDB_GLOBAL_SEARCH = 162;
inline constexpr int IDB_LOCAL_SEARCH = 163;

// --- editing ---

// --- report ---

// --- graph ---
// Nutrient graph (118) and caloric analysis (120).
inline constexpr int IDC_GRAPH = 181;
inline constexpr int IDC_NUTRIENT_LIST = 182;
inline constexpr int IDC_GRAPH_PRINT = 222;
inline constexpr int IDC_GRAPH_PREVIEW = 223;
inline constexpr int IDC_GRAPHDAYINFO = 183;
inline constexpr int IDC_GRAPHFATPERCENT = 184;
// Weight control plan (111).
inline constexpr int IDC_PLAN_DAY_FILES = 129;
inline constexpr int IDC_PLAN_REMOVE = 130;
inline constexpr int IDC_PLAN_ADD = 131;
inline constexpr int IDC_SPINDAY = 134;
inline constexpr int IDC_PLAN_PRINT = 136;
inline constexpr int IDC_PLAN_PREVIEW = 232;
inline constexpr int IDC_PLAN_LIST = 142;
inline constexpr int IDC_PLAN_WEIGHT = 145;
inline constexpr int IDC_PLAN_ACTIVITY = 146;
inline constexpr int IDC_PLAN_MAINTENANCE = 147;
inline constexpr int IDC_PLAN_PER_WEEK = 148;
inline constexpr int IDC_PLAN_PER_MONTH = 149;
inline constexpr int IDC_PLAN_PER_QUARTER = 150;
inline constexpr int IDC_PLAN_PROJECTED_WEIGHT = 151;
inline constexpr int IDC_PLAN_DAYS = 152;
inline constexpr int IDC_SPINACTIVITY = 155;  // with IDC_SPINWEIGHT of the dialogs
inline constexpr int IDC_PLAN_AVERAGE_ENERGY = 156;
inline constexpr int IDC_PLAN_FAT_PERCENT = 157;
inline constexpr int IDC_PLAN_DAY_COUNT = 158;
inline constexpr int IDC_PLAN_GAIN_LOSE = 159;
inline constexpr int IDC_CMDGRAPH = 218;

// --- calc: About you (142), the one person ---
inline constexpr int IDC_PERSON_FEMALE = 3400;
inline constexpr int IDC_PERSON_MALE = 3401;
inline constexpr int IDC_PERSON_AGE = 3402;
inline constexpr int IDC_PERSON_SPIN_AGE = 3403;
inline constexpr int IDC_PERSON_HEIGHT = 3404;
inline constexpr int IDC_PERSON_SPIN_HEIGHT = 3405;
inline constexpr int IDC_PERSON_WEIGHT = 3406;
inline constexpr int IDC_PERSON_SPIN_WEIGHT = 3407;
inline constexpr int IDC_PERSON_GOAL = 3408;
inline constexpr int IDC_PERSON_SPIN_GOAL = 3409;
inline constexpr int IDC_PERSON_BY_RATE = 3410;
inline constexpr int IDC_PERSON_RATE = 3411;
inline constexpr int IDC_PERSON_SPIN_RATE = 3412;
inline constexpr int IDC_PERSON_BY_DATE = 3413;
inline constexpr int IDC_PERSON_GOAL_DATE = 3414;
inline constexpr int IDC_PERSON_ACTIVITY = 3415;
inline constexpr int IDC_PERSON_SPIN_ACTIVITY = 3416;
inline constexpr int IDC_PERSON_METRIC = 3417;
inline constexpr int IDC_PERSON_US = 3418;
inline constexpr int IDC_PERSON_KCAL = 3419;
inline constexpr int IDC_PERSON_KJ = 3420;
inline constexpr int IDC_PERSON_CLASSIC = 3421;
inline constexpr int IDC_PERSON_CURRENT = 3422;
inline constexpr int IDC_PERSON_TARGET = 3423;
// The calculators' unit labels, set to the person's units: the weight's label or unit,
// the energy's unit, and the weight plan's projection units.
inline constexpr int IDC_WEIGHT_LABEL = 3430;
inline constexpr int IDC_ENERGY_UNIT = 3431;
inline constexpr int IDC_WEIGHT_UNIT = 3432;
inline constexpr int IDC_PLAN_PER_WEEK_UNIT = 3433;
inline constexpr int IDC_PLAN_PER_MONTH_UNIT = 3434;
inline constexpr int IDC_PLAN_PER_QUARTER_UNIT = 3435;
inline constexpr int IDC_PLAN_WEIGHT_IN_UNIT = 3436;
inline constexpr int IDC_HEIGHT_OTHER_UNITS = 3437;
