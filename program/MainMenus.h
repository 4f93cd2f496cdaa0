#pragma once
// The main window's menus and buttons that open windows of the folders above it:
// modal ones wait until they close, the report, graph and comparison open beside.

class TfrmMainWindow;

void connectMainMenus(TfrmMainWindow& main);
