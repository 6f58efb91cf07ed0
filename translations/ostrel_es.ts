<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Syntax error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible keyword typo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python. Did you mean &apos;%2&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Did you mean &apos;%2&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Check the spelling or name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to edit (%1.%2 MB; the limit is %3 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was changed by another program while it was being saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>%1 entries in %2 read as &quot;%3&quot;: their names are not valid UTF-8, so they cannot be told apart here. Rename them with another tool.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeywordTypos</name>
    <message>
        <source>&apos;%1&apos; is not a Python keyword. Did you mean &apos;%2&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndefinedNames</name>
    <message>
        <source>&apos;%1&apos; is not defined. Did you mean &apos;%2&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCheckError</name>
    <message>
        <source>The latest release is not a stable release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release metadata is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release metadata is missing or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid stable release is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check for updates: no connection to the update server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check for updates:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::CodeEditor</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not pasted: the text has a line of %1 characters; the limit is %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::DebugChannel</name>
    <message>
        <source>Cannot create the debugger&apos;s folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the debugger&apos;s channel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a message from the debugger is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the debugger sent something that is not a message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the debugger did not introduce itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the debugger&apos;s greeting is not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the debugger sent a stop that is not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the debugger sent breakpoints that are not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the debugger sent a message that is not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the debugger sent an unknown message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… %1 more …</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::DebugSession</name>
    <message>
        <source>The debugger is missing from this installation: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The debugger could not be started: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status: debugging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status: paused at line %1 (source changed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status: paused at line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program set a trace function of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program went deeper than the recursion limit allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Debugging stopped: %1. The program runs on without the debugger.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The debugger sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source changed: the debugger goes on in the code it started with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debugging ended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::FileAccess</name>
    <message>
        <source>The file has a line of %1 characters; the limit is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::FileExplorer</name>
    <message>
        <source>Minimize commands list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore commands list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot contain &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot end with a dot (&quot;.&quot;): &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot end with a space: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize or restore explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file:
%1

Its name is not valid UTF-8 text, so it cannot be opened or saved under that name. Rename it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create folder:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not rename:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file manager for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No commands available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::FindBar</name>
    <message>
        <source>Find in file (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::InlineInputOutput</name>
    <message numerus="yes">
        <source>... %1 earlier lines not shown ...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::KeyboardReference</name>
    <message>
        <source>Keyboard Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindow</name>
    <message>
        <source>Absolute Line Numbers (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Line Numbers (Advanced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hybrid Line Numbers (Neovim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the current Python file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug the current Python file (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize output and terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize or restore output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed %1: it was deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python Files (*.py)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name (.py):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file named &apos;%1&apos; already exists at:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create file:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save file:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program is still running. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python Environment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Packages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Key Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Git</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push (git)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment or uncomment the lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype every occurrence of the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show completions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent the lines, or take the completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unindent the lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in, zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next pane, previous pane (Explorer, Editor, Output, Terminal, Variables)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output, Terminal, Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next match, previous match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (c) 2027 The Ostrel developers.
Ostrel is free software under the MIT License.
Qt is used under the GNU LGPL version 3, Python under the PSF License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel %1
A small Python IDE for learners.

Qt: %2
Python for Run File: %3

%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel cannot create the project folder at:
%1

%2

Please choose a different writable location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel wants to create a project folder in your home directory:
%1

Allow it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied while creating the project folder:
%1

%2

Please choose a different writable location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a writable project folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project folder named &apos;%1&apos; already exists at:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create project folder:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project folder opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project folder created at:
%1

Create a starter .py file in it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starter Python File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create starter file:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave is off: unsaved work cannot be kept in %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 are too large to restore (%3) and were removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

No project folder is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The file lies outside the open project folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored unsaved changes to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted on disk: %1 (Save writes it back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program.

Reload it and put your edits in the recovery store, or keep your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not keep your edits in the recovery store, so %1 was not reloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reload %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloaded %1: changed on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened or saved.

Overwrite it with your text?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python environment ready: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a project folder first: the environment belongs to a project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is being created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project runs with its own Python environment:
%1

Interpreter: %2

Re-creating the environment removes the packages installed in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken:
%1

Its interpreter is missing or cannot run. Re-creating the environment makes it work again; its packages must then be installed again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: it runs with
%1

Creating one makes %2 with its own interpreter and packages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a project folder first: packages are installed into a project&apos;s environment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken: Run &gt; Python Environment... creates it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not run: the text was not saved, and the file on disk is not what the editor shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the running Python program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a project folder or file first to run git push.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start git push:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Ostrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A simple and lightweight Python Development Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started with these commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To run a Python file, open it and press Ctrl+R: its output appears in the Output panel below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy using Ostrel. Happy coding!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::ManagePackagesDialog</name>
    <message>
        <source>Manage Packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package name, for example requests or requests==2.31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; was uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; was upgraded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: Install creates one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing the installed packages…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping pip…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No packages are installed in this environment yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project&apos;s Python environment was created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing &apos;%1&apos;…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a package name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet. Create one now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstalling &apos;%1&apos;…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading &apos;%1&apos;…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::OccurrenceEditor</name>
    <message numerus="yes">
        <source>Editing %1 occurrences of &apos;%2&apos; (Esc to finish)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::OpenDocument</name>
    <message>
        <source>The text has no file yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::PackageManager</name>
    <message>
        <source>Could not reach the package index: check the internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of &apos;%1&apos; arrived damaged: try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be built for this Python.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No package named &apos;%1&apos; was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no Python environment yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installed packages could not be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installed packages could not be listed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The environment&apos;s Python could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not installed in this environment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pip stopped unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pip could not finish (exit code %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::PanelLayout</name>
    <message>
        <source>Output and terminal minimized. Use View to show them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer minimized. Use View to show it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move output to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::PythonEnvironment</name>
    <message>
        <source>Creating the environment %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating the environment was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer&apos;s Python cannot make environments: its venv support (the python3-venv package on Debian and Ubuntu) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The environment could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The environment could not be created:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::RunSession</name>
    <message numerus="yes">
        <source>Code Issues  (%n problem)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Code Issues  (%n problems)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Project Path: %1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status: ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible problems (%1):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running at %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debugging at %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status: running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The program was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Killed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Process stopped.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Process finished with exit code %1. Thank You for using Ostrel!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::ShellChannel</name>
    <message>
        <source>Cannot create the shell&apos;s folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the shell&apos;s channel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a message from the runner is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the runner sent something that is not a message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the runner did not introduce itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the runner&apos;s greeting is not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the runner sent a message that is not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the runner sent variables that are not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the runner sent a prompt that is not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the runner sent an unknown message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::TerminalPanel</name>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize or restore terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(A command is already running, please wait.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cd: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cd: no such directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Python is managed by the system. Use Run &gt; Manage Packages to give this project its own environment.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateCheck</name>
    <message>
        <source>Could not check for updates:
Unable to compare the installed and published versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel %1 is available (installed: %2). Open the download page?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the download page:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel is up to date (version %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::VariablesView</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Over (F10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Into (F11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Out (Shift+F11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by an exception at line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused at line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 returned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (global)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not debugging (F5 debugs the current file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (source changed)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
