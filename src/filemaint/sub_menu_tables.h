/*
 * Holds the constant data that sets Sort, Print and Clone apart, while RunSubMenuCommand supplies
 * the procedure and takes one table at a time. A table joins the sub-menu window, the texts and
 * command line of each member, and what follows the program. Members count from 1 and rows from 0,
 * so the rows must keep the family's order U, N, D, C, P: Dept is member 3 and its texts are
 * members[2].
 */
#pragma once
// The three tables of the sorted-file sub-menu: Sort, Print and Clone.
// Auto-Sort runs the Sort members' notices and lines too.
#include "filemaint/command_lines.h"
#include "filemaint/sub_menu.h"

namespace velt {

// Each window's lines stand above the sorted-file list (rows 5 to 9) and below it.
inline constexpr std::array<WindowText, 2> kSortWindowLines{{
    {2, 2, "Select the desired file sort.  Each sort routine"},
    {3, 2, "creates a seperate file as follows:"},
}};

// The static_assert in command_lines.h ties each command line to its family member, but it does
// not look at the titles, first lines and notices here, so those are kept in step by hand. For
// Dept, "Creating: WIRDAT-D" stands with kSortLines[2], which reads the master WIRDAT and writes
// WIRDAT-D sorted on columns 68 to 78.
inline constexpr SubMenuCommand kSortMenu{
    // clang-format off
    Entry::SortCommand, " Sort    ",
    {.row = 6, .col = 20, .rows = 12, .cols = 52, .attr = MakeAttr(15, 5), .title = " Sort Functions Requested ",
     .lines = kSortWindowLines},
    // clang-format on
    {{
        {" Sort by USERs Invoked ", "This sort routine will create a file named:  WIRDAT-U", "Creating: WIRDAT-U",
         kSortLines[0]},
        {" Sort by NETworks Invoked ", "This sort routine will create a file named:  WIRDAT-N", "Creating: WIRDAT-N",
         kSortLines[1]},
        {" Sort by Departments Invoked ", "This sort routine will create a file named:  WIRDAT-D", "Creating: WIRDAT-D",
         kSortLines[2]},
        {" Sort on CABLE Number Invoked ", "This sort routine will create a file named:  WIRDAT-C",
         "Creating: WIRDAT-C", kSortLines[3]},
        {" Sort by PORT Number Invoked ", "This sort routine will create a file named:  WIRDAT-P", "Creating: WIRDAT-P",
         kSortLines[4]},
    }},
    AfterProgram::Pause,
};

// Rows 5 to 9 must stay free, because the list is written there from column 14; its 23 characters
// end at column 36, well inside the 49 columns. The note's later lines start at column 9 to stand
// under its text: "Note:  " takes seven characters from column 2, and 2 + 7 = 9.
inline constexpr std::array<WindowText, 6> kPrintWindowLines{{
    {2, 2, "Select the desired sorted file to be printed."},
    {3, 2, "Available choices are as follows:"},
    {11, 2, "Note:  The DOS PRN device should be set from"},
    {12, 9, "DOS before running the this program."},
    {13, 9, "To do this, from the DOS prompt just"},
    {14, 9, "enter the command:  PRINT"},
}};

// PRINT queues the file and returns at once, so the main screen follows
// with no pause.
inline constexpr SubMenuCommand kPrintMenu{
    // clang-format off
    Entry::PrintCommand, " Print   ",
    {.row = 6, .col = 22, .rows = 17, .cols = 49, .attr = MakeAttr(15, 6), .title = " Print Functions Invoked ",
     .lines = kPrintWindowLines},
    // clang-format on
    {{
        {" Print WIRDAT-U Invoked ", "This routine will print the file named:  WIRDAT-U",
         "WIRDAT-U being directed to PRN device.", kPrintLines[0]},
        {" Print WIRDAT-N Invoked ", "This routine will print the file named:  WIRDAT-N",
         "WIRDAT-N being directed to PRN device.", kPrintLines[1]},
        {" Print WIRDAT-D Invoked ", "This routine will print the file named:  WIRDAT-D",
         "WIRDAT-D being directed to PRN device.", kPrintLines[2]},
        {" Print WIRDAT-C Invoked ", "This routine will print the file named:  WIRDAT-C",
         "WIRDAT-C being directed to PRN device.", kPrintLines[3]},
        {" Print WIRDAT-P Invoked ", "This routine will print the file named:  WIRDAT-P",
         "WIRDAT-P being directed to PRN device.", kPrintLines[4]},
    }},
    AfterProgram::MainScreen,
};

// The list ends on row 9, so the note on row 12 leaves rows 10 and 11 empty.
inline constexpr std::array<WindowText, 4> kCloneWindowLines{{
    {2, 2, "Select the desired sorted file to be WIRDAT"},
    {3, 2, "Available choices are as follows:"},
    {12, 2, "Note:  The current WIRDAT file is replaced"},
    {13, 9, "with a clone of the selected file."},
}};

// Copies in the opposite direction to Sort: User runs COPY WIRDAT-U WIRDAT, so the chosen file
// overwrites the master and is what the next sort reads. The sorted files are only read here.
inline constexpr SubMenuCommand kCloneMenu{
    // clang-format off
    Entry::CloneCommand, " Clone   ",
    {.row = 6, .col = 22, .rows = 16, .cols = 49, .attr = MakeAttr(14, 7),
     .title = " Clone New Master File Invoked ", .lines = kCloneWindowLines},
    // clang-format on
    {{
        {" Clone WIRDAT-U to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-U",
         "WIRDAT-U being copied to WIRDAT.", kCloneLines[0]},
        {" Clone WIRDAT-N to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-N",
         "WIRDAT-N being copied to WIRDAT.", kCloneLines[1]},
        {" Clone WIRDAT-D to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-D",
         "WIRDAT-D being copied to WIRDAT.", kCloneLines[2]},
        {" Clone WIRDAT-C to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-C",
         "WIRDAT-C being copied to WIRDAT.", kCloneLines[3]},
        {" Clone WIRDAT-P to WIRDAT Invoked ", "This routine will clone the file named:  WIRDAT-P",
         "WIRDAT-P being copied to WIRDAT.", kCloneLines[4]},
    }},
    AfterProgram::BrightWhitePause,
};

}  // namespace velt
