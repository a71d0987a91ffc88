// The name-code table xm.xmdm: element names (名称) and the letters by which they are typed (代码). The data folder
// in use keeps it, and a running program reads and writes a working copy in the program folder. While no data folder
// is set the two are one file, the program folder's own table.
#pragma once

#include "core/settings/settings.h"

namespace quarn {

// In the data folder in use (data_folder_in_use, core/settings/settings.h).
Path name_code_table(const Path& data_folder_in_use);
Path name_code_table(const Context& context);
Path name_code_working_copy(const Context& context);

// Makes the working copy anew from the data folder's table, or empty: at start-up, and whenever that table has been
// saved. There is none when the settings call for no name codes. Throws Error.
void refresh_name_code_working_copy(Context& context);

// Copies the working copy, if there is one, back to the data folder. False when that failed.
bool store_name_code_working_copy(Context& context);

// Copies it back and deletes it, unless that failed or it is the data folder's table itself. Throws Error.
void retire_name_code_working_copy(Context& context);

// Before another data folder comes into use: retires the working copy, and sets the program folder's own table aside,
// since the next working copy takes its name. It comes back, whole, whenever the program folder serves again
// (refresh_name_code_working_copy, fit_name_code_table). A new data folder starts with a table of its own. Throws
// Error.
void leave_name_code_table(Context& context);

// Creates the data folder's table, or gives it the widths of the settings; longer codes are computed anew. Throws
// Error.
void fit_name_code_table(Context& context);

}  // namespace quarn
