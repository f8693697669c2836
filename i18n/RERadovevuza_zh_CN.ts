<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CACListBoxToolTip</name>
    <message>
        <source>Syntax: %1</source>
        <translation>语法：%1</translation>
    </message>
    <message>
        <source>Function: %1</source>
        <translation>功能：%1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Programming for QL series PLCs</source>
        <translation>QL 系列 PLC 编程软件</translation>
    </message>
    <message>
        <source>What this computer offers, for support: the system, the Qt libraries, the locale, and the drawing and OpenGL drivers in use.</source>
        <translation>本机提供的信息，供技术支持参考：系统、Qt 库、区域设置，以及正在使用的绘图和 OpenGL 驱动。</translation>
    </message>
</context>
<context>
    <name>CAlignmentToolBar</name>
    <message>
        <source>Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶端对齐</translation>
    </message>
</context>
<context>
    <name>CAnalogForm</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 设置</translation>
    </message>
    <message>
        <source>Explains this module (F1)</source>
        <translation>说明此模块 (F1)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设定</translation>
    </message>
</context>
<context>
    <name>CAutoSaveFields</name>
    <message>
        <source>Save a &amp;backup copy every</source>
        <translation>自动保存备份副本，间隔(&amp;B)</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
</context>
<context>
    <name>CBuildController</name>
    <message>
        <source>&quot;%1&quot; cannot be the name of a file. Rename the program first.</source>
        <translation>“%1”不能用作文件名。请先重命名该程序。</translation>
    </message>
    <message>
        <source>The ladder&apos;s comments may be lost in the conversion. Convert it?</source>
        <translation>转换后梯形图的注释可能丢失。是否转换？</translation>
    </message>
    <message>
        <source>Compiling %1...</source>
        <translation>正在编译 %1...</translation>
    </message>
    <message>
        <source>The converted program cannot be read, so &quot;%1&quot; stays as it is.
%2</source>
        <translation>无法读取转换后的程序，“%1”保持不变。
%2</translation>
    </message>
</context>
<context>
    <name>CCanBoardForm</name>
    <message>
        <source>CAN port</source>
        <translation>CAN 端口</translation>
    </message>
    <message>
        <source>&amp;Not used</source>
        <translation>不使用(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>参数方式(&amp;P)</translation>
    </message>
    <message>
        <source>PLC &amp;link</source>
        <translation>PLC 链接(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Register bytes:</source>
        <translation>寄存器字节(&amp;R)：</translation>
    </message>
    <message>
        <source>Low byte only</source>
        <translation>仅低字节</translation>
    </message>
    <message>
        <source>Low and high byte</source>
        <translation>低字节与高字节</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>&amp;Bit rate (kbit/s):</source>
        <translation>波特率 (kbit/s)(&amp;B)：</translation>
    </message>
    <message>
        <source>Own timing</source>
        <translation>自定义时序</translation>
    </message>
    <message>
        <source>Time segment &amp;1:</source>
        <translation>时间段 1(&amp;1)：</translation>
    </message>
    <message>
        <source>Time segment &amp;2:</source>
        <translation>时间段 2(&amp;2)：</translation>
    </message>
    <message>
        <source>Bit rate: %1 kbit/s</source>
        <translation>波特率：%1 kbit/s</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>First para&amp;meter:</source>
        <translation>第一参数(&amp;M)：</translation>
    </message>
    <message>
        <source>Second paramet&amp;er:</source>
        <translation>第二参数(&amp;E)：</translation>
    </message>
    <message>
        <source>PLC Link &amp;Settings...</source>
        <translation>PLC 链接设置(&amp;S)...</translation>
    </message>
    <message>
        <source>Protocol of the RS232 port</source>
        <translation>RS232 端口的协议</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>First &amp;option</source>
        <translation>第一选项(&amp;O)</translation>
    </message>
    <message>
        <source>Second op&amp;tion</source>
        <translation>第二选项(&amp;T)</translation>
    </message>
    <message>
        <source>Presc&amp;aler:</source>
        <translation>预分频(&amp;A)：</translation>
    </message>
    <message>
        <source>Clears bit 13 of the CAN port&apos;s first word; the board&apos;s manual says what it does</source>
        <translation>清除 CAN 口第一个字的第 13 位；其作用见该板卡的手册</translation>
    </message>
    <message>
        <source>Sets bit 13 of the CAN port&apos;s first word; the board&apos;s manual says what it does</source>
        <translation>置位 CAN 口第一个字的第 13 位；其作用见该板卡的手册</translation>
    </message>
    <message>
        <source>The CAN port&apos;s third word in parameter mode; the board&apos;s manual says what it means</source>
        <translation>参数模式下 CAN 口的第三个字；其含义见该板卡的手册</translation>
    </message>
    <message>
        <source>The CAN port&apos;s fourth word in parameter mode; the board&apos;s manual says what it means</source>
        <translation>参数模式下 CAN 口的第四个字；其含义见该板卡的手册</translation>
    </message>
</context>
<context>
    <name>CChooseBackupFileButton</name>
    <message>
        <source>Created: %1
Modified: %2
Size: %3</source>
        <translation>创建时间：%1
修改时间：%2
大小：%3</translation>
    </message>
</context>
<context>
    <name>CColorButton</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>自动(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;More Colours...</source>
        <translation>其他颜色(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>CCommandRouter</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>CCompiler</name>
    <message>
        <source>The upload cannot be made into a project.</source>
        <translation>无法根据上载的内容生成工程。</translation>
    </message>
    <message>
        <source>The compile failed.</source>
        <translation>编译失败。</translation>
    </message>
    <message>
        <source>The project has been rebuilt from the PLC.</source>
        <translation>已根据 PLC 中的内容重建工程。</translation>
    </message>
    <message>
        <source>Compiled without errors. The program takes %1 of %2 bytes.</source>
        <translation>编译完成，没有错误。程序占用 %1 字节，总容量 %2 字节。</translation>
    </message>
    <message>
        <source>Compiled without errors.</source>
        <translation>编译完成，没有错误。</translation>
    </message>
    <message>
        <source>Hardware configuration</source>
        <translation>硬件配置</translation>
    </message>
    <message>
        <source>Data block</source>
        <translation>数据块</translation>
    </message>
    <message>
        <source>Program names and local variables</source>
        <translation>程序名和局部变量</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>全局变量</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
</context>
<context>
    <name>CConfigAutoSaveIntervalDlg</name>
    <message>
        <source>Auto-Save</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>The copy lies beside the project file and is offered after a crash.</source>
        <translation>副本与工程文件位于同一文件夹，软件异常退出后可用于恢复。</translation>
    </message>
</context>
<context>
    <name>CConverter</name>
    <message>
        <source>%1 has been converted.</source>
        <translation>%1 已转换。</translation>
    </message>
    <message>
        <source>%1 cannot be converted, and stays as it is.</source>
        <translation>%1 无法转换，保持不变。</translation>
    </message>
</context>
<context>
    <name>CCrossRefTblView</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元件</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Used as</source>
        <translation>使用方式</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>%1 at chart row %2, column %3; ladder row %4, column %5</source>
        <translation>%1，功能图第 %2 行第 %3 列；梯形图第 %4 行第 %5 列</translation>
    </message>
</context>
<context>
    <name>CCrypter</name>
    <message>
        <source>The file is damaged, is of another kind, or was written with another key.</source>
        <translation>文件已损坏、类型不符，或是用其他密钥写入的。</translation>
    </message>
    <message>
        <source>The data could not be enciphered.</source>
        <translation>无法加密数据。</translation>
    </message>
</context>
<context>
    <name>CCurveChoiceGrid</name>
    <message>
        <source>Take	Title	Element	Data Type	Visible	Points</source>
        <translation>选择	标题	元件	数据类型	可见	点数</translation>
    </message>
</context>
<context>
    <name>CCurveStyleFields</name>
    <message>
        <source>Choose the colour of the curve</source>
        <translation>选择曲线的颜色</translation>
    </message>
    <message>
        <source>Curve Colour</source>
        <translation>曲线颜色</translation>
    </message>
    <message>
        <source>&amp;Decimals (REAL):</source>
        <translation>小数位数 (REAL)(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Mean of the last (samples):</source>
        <translation>平均值取最近(个采样)(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>标题(&amp;T)：</translation>
    </message>
    <message>
        <source>Data &amp;type:</source>
        <translation>数据类型(&amp;Y)：</translation>
    </message>
</context>
<context>
    <name>CDLGProFind</name>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>全字匹配(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Instruction lists (IL)</source>
        <translation>指令表 IL(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Ladder diagrams (LD)</source>
        <translation>梯形图 LD(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sequential function charts (SFC)</source>
        <translation>顺序功能图 SFC(&amp;S)</translation>
    </message>
    <message>
        <source>Find in Project</source>
        <translation>在工程中查找</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>查找范围</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>查找内容(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>Enter the text to find.</source>
        <translation>请输入要查找的文本。</translation>
    </message>
    <message>
        <source>Tick at least one kind of program to search in.</source>
        <translation>请至少勾选一种要查找的程序类型。</translation>
    </message>
    <message>
        <source>Searching the project %1:</source>
        <translation>正在工程 %1 中查找：</translation>
    </message>
</context>
<context>
    <name>CDLGProgInOrOut</name>
    <message>
        <source>Import Programs</source>
        <translation>导入程序</translation>
    </message>
    <message>
        <source>Export Programs</source>
        <translation>导出程序</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Name in the project</source>
        <translation>在工程中的名称</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Import from the folder</source>
        <translation>从此文件夹导入</translation>
    </message>
    <message>
        <source>Export to the folder</source>
        <translation>导出到此文件夹</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>Main program</source>
        <translation>主程序</translation>
    </message>
    <message>
        <source>Subroutine</source>
        <translation>子程序</translation>
    </message>
    <message>
        <source>Interrupt routine</source>
        <translation>中断程序</translation>
    </message>
    <message>
        <source>Tick the files to import.</source>
        <translation>请勾选要导入的文件。</translation>
    </message>
    <message>
        <source>Tick the programs to export.</source>
        <translation>请勾选要导出的程序。</translation>
    </message>
    <message>
        <source>Imported: %1. Failed: %2.</source>
        <translation>已导入 %1 个，失败 %2 个。</translation>
    </message>
    <message>
        <source>Exported: %1. Failed: %2.</source>
        <translation>已导出 %1 个，失败 %2 个。</translation>
    </message>
    <message>
        <source>Not listed:</source>
        <translation>未列出：</translation>
    </message>
</context>
<context>
    <name>CDiagnostics</name>
    <message>
        <source>%1 Errors: %2.</source>
        <translation>%1错误数：%2。</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>错误 %1：%2</translation>
    </message>
    <message>
        <source>%1: error %2: %3</source>
        <translation>%1：错误 %2：%3</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2, in its ladder %3</source>
        <translation>%1，%2，内置梯形图%3</translation>
    </message>
</context>
<context>
    <name>CDlgBitLamp</name>
    <message>
        <source>Bit Lamp</source>
        <translation>位指示灯</translation>
    </message>
</context>
<context>
    <name>CDlgBitLampGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>&amp;Invert the signal: light while the bit is off</source>
        <translation>信号取反(&amp;I)：位为 OFF 时点亮</translation>
    </message>
    <message>
        <source>Blinking &amp;time:</source>
        <translation>闪烁时间(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Show nothing where the image lacks the picture of a state</source>
        <translation>图像缺少某状态的图片时不显示(&amp;S)</translation>
    </message>
    <message>
        <source>Alternate the pictures while off</source>
        <translation>熄灭时交替显示图片</translation>
    </message>
    <message>
        <source>Alternate the pictures while lit</source>
        <translation>点亮时交替显示图片</translation>
    </message>
    <message>
        <source>Blink while off</source>
        <translation>熄灭时闪烁</translation>
    </message>
    <message>
        <source>Blink while lit</source>
        <translation>点亮时闪烁</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>描述(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Bit element:</source>
        <translation>位元件(&amp;B)：</translation>
    </message>
    <message>
        <source>B&amp;linking:</source>
        <translation>闪烁(&amp;L)：</translation>
    </message>
</context>
<context>
    <name>CDlgChangeLibraryName</name>
    <message>
        <source>Library Name</source>
        <translation>图库名称</translation>
    </message>
    <message>
        <source>&amp;Renumber Images</source>
        <translation>重新编号图片(&amp;R)</translation>
    </message>
    <message>
        <source>Gives the images of the library the numbers 0, 1, 2 and on, in their order</source>
        <translation>按现有顺序把图库中的图片依次编号为 0、1、2……</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Please enter a name that no other library of the project has.</source>
        <translation>请输入一个与工程中其他图库均不相同的名称。</translation>
    </message>
    <message>
        <source>Number the images of this library 0, 1, 2 and on?
Panel objects that show an image of it keep the old number and may then show another image or none.</source>
        <translation>要把此图库的图片依次编号为 0、1、2……吗？
显示其中图片的画面对象仍使用原编号，之后可能显示别的图片或不显示图片。</translation>
    </message>
</context>
<context>
    <name>CDlgChooseBackupFile</name>
    <message>
        <source>Recover Project</source>
        <translation>恢复工程</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>上次保存的文件</translation>
    </message>
    <message>
        <source>Auto-saved</source>
        <translation>自动保存的副本</translation>
    </message>
    <message>
        <source>This project was not closed properly.</source>
        <translation>此工程上次未正常关闭。</translation>
    </message>
    <message>
        <source>Interrupted save</source>
        <translation>中断的保存</translation>
    </message>
    <message>
        <source>The auto-saved copy may hold changes that you did not save.</source>
        <translation>自动保存的副本中可能有尚未保存的修改。</translation>
    </message>
    <message>
        <source>A save was stopped before it ended. The copy that it was writing may hold changes that the last saved file lacks, or be incomplete.</source>
        <translation>上次保存在完成之前被中断。它正在写入的副本可能含有最后保存的文件中没有的修改，也可能不完整。</translation>
    </message>
    <message>
        <source>A copy of your changes could not be written beside the project, and was kept in the program&apos;s own folder instead.</source>
        <translation>您的修改无法写在工程旁边，其副本已改存在本程序自己的文件夹中。</translation>
    </message>
    <message>
        <source>Click the file to open. Each of the others is kept, with &quot;old_&quot; before its name.</source>
        <translation>请单击要打开的文件。其余文件都会保留，文件名前加上“old_”。</translation>
    </message>
    <message>
        <source>Kept elsewhere</source>
        <translation>另处保存</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a sentence, then the next</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>CDlgControlBrushNT</name>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>The shape is drawn without an interior.</source>
        <translation>图形不填充内部。</translation>
    </message>
    <message>
        <source>The whole interior is filled with the pattern.</source>
        <translation>整个内部以图案填充。</translation>
    </message>
    <message>
        <source>The interior is filled in part, after the value of a PLC word: empty at the lowest value, full at the highest.</source>
        <translation>内部按 PLC 字的值部分填充：最小值时为空，最大值时为满。</translation>
    </message>
    <message>
        <source>&amp;No fill</source>
        <translation>不填充(&amp;N)</translation>
    </message>
    <message>
        <source>Bottom to top</source>
        <translation>自下而上</translation>
    </message>
    <message>
        <source>Top to bottom</source>
        <translation>自上而下</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>自右向左</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>自左向右</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>图案(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Foreground:</source>
        <translation>前景(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>背景(&amp;B)：</translation>
    </message>
    <message>
        <source>Partial fill</source>
        <translation>部分填充</translation>
    </message>
    <message>
        <source>&amp;Element:</source>
        <translation>元件(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>方向(&amp;D)：</translation>
    </message>
    <message>
        <source>E&amp;mpty at:</source>
        <translation>为空的值(&amp;M)：</translation>
    </message>
    <message>
        <source>F&amp;ull at:</source>
        <translation>为满的值(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Low limit:</source>
        <translation>下限(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;High limit:</source>
        <translation>上限(&amp;H)：</translation>
    </message>
    <message>
        <source>Colour belo&amp;w:</source>
        <translation>低于下限的颜色(&amp;W)：</translation>
    </message>
    <message>
        <source>Colour ab&amp;ove:</source>
        <translation>高于上限的颜色(&amp;O)：</translation>
    </message>
    <message>
        <source>The value at which the shape is empty must be less than the value at which it is full.</source>
        <translation>图形为空的值必须小于图形为满的值。</translation>
    </message>
    <message>
        <source>The low limit must be less than the high limit.</source>
        <translation>下限必须小于上限。</translation>
    </message>
    <message>
        <source>The element to read is missing or of a type that this object cannot show. Enter an element such as M0 or D100.</source>
        <translation>缺少要读取的元件，或其类型无法由此对象显示。请输入元件，例如 M0 或 D100。</translation>
    </message>
    <message>
        <source>Fill in pa&amp;rt after a PLC word</source>
        <translation>按 PLC 字部分填充(&amp;R)</translation>
    </message>
</context>
<context>
    <name>CDlgControlLabel</name>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Each state shows its own text. Choose a state to edit its label.</source>
        <translation>每个状态显示各自的文字。请选择一个状态来编辑其标签。</translation>
    </message>
    <message>
        <source>The object shows no texts.</source>
        <translation>对象不显示文字。</translation>
    </message>
    <message>
        <source>Use this &amp;text for every state</source>
        <translation>所有状态使用此文字(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;State:</source>
        <translation>状态(&amp;S)：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>对齐：</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>文字(&amp;X)：</translation>
    </message>
    <message>
        <source>Sho&amp;w labels</source>
        <translation>显示标签(&amp;W)</translation>
    </message>
</context>
<context>
    <name>CDlgControlPenNT</name>
    <message>
        <source>Outline</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>The shape is drawn without an outline.</source>
        <translation>图形不画轮廓。</translation>
    </message>
    <message>
        <source>The shape&apos;s outline is drawn as the preview shows.</source>
        <translation>图形的轮廓按预览所示绘制。</translation>
    </message>
    <message>
        <source>&amp;No outline</source>
        <translation>无轮廓(&amp;N)</translation>
    </message>
    <message>
        <source>Mark the &amp;vertices</source>
        <translation>标记顶点(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Width (pixels):</source>
        <translation>宽度（像素）(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Dashes:</source>
        <translation>线型(&amp;D)：</translation>
    </message>
    <message>
        <source>C&amp;orner size (pixels):</source>
        <translation>圆角大小（像素）(&amp;O)：</translation>
    </message>
    <message>
        <source>Mark co&amp;lour:</source>
        <translation>标记颜色(&amp;L)：</translation>
    </message>
    <message>
        <source>Mark &amp;size (pixels):</source>
        <translation>标记大小（像素）(&amp;S)：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
</context>
<context>
    <name>CDlgControlProfile</name>
    <message>
        <source> px</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>%1 to %2 pixels</source>
        <translation>%1 至 %2 像素</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>左(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>上(&amp;T)：</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>宽度(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高度(&amp;H)：</translation>
    </message>
    <message>
        <source>The left edge must lie between %1 and %2 pixels.</source>
        <translation>左边必须在 %1 至 %2 像素之间。</translation>
    </message>
    <message>
        <source>The top edge must lie between %1 and %2 pixels.</source>
        <translation>上边必须在 %1 至 %2 像素之间。</translation>
    </message>
    <message>
        <source>The width must be between %1 and %2 pixels.</source>
        <translation>宽度必须在 %1 至 %2 像素之间。</translation>
    </message>
    <message>
        <source>The height must be between %1 and %2 pixels.</source>
        <translation>高度必须在 %1 至 %2 像素之间。</translation>
    </message>
</context>
<context>
    <name>CDlgControlRelevance</name>
    <message>
        <source>moves along it</source>
        <translation>沿其移动</translation>
    </message>
    <message>
        <source>moves it</source>
        <translation>移动它</translation>
    </message>
    <message>
        <source>Relations</source>
        <translation>关联</translation>
    </message>
</context>
<context>
    <name>CDlgControlSecurity</name>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Enabling</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>&amp;Fixed:</source>
        <translation>固定(&amp;F)：</translation>
    </message>
    <message>
        <source>F&amp;ollows the PLC bit:</source>
        <translation>跟随 PLC 位(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Enabled</source>
        <translation>可操作(&amp;E)</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>F&amp;ixed:</source>
        <translation>固定(&amp;I)：</translation>
    </message>
    <message>
        <source>Follo&amp;ws the PLC bit:</source>
        <translation>跟随 PLC 位(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>可见(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the PLC bit that enables the object, such as M0.</source>
        <translation>请输入使能对象的 PLC 位，例如 M0。</translation>
    </message>
    <message>
        <source>Enter the PLC bit that shows the object, such as M0.</source>
        <translation>请输入显示对象的 PLC 位，例如 M0。</translation>
    </message>
</context>
<context>
    <name>CDlgControlShape</name>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>&amp;Size the object to the image</source>
        <translation>对象尺寸与图像一致(&amp;S)</translation>
    </message>
    <message>
        <source>Width (pixels):</source>
        <translation>宽度（像素）：</translation>
    </message>
    <message>
        <source>Height (pixels):</source>
        <translation>高度（像素）：</translation>
    </message>
    <message>
        <source>Data size:</source>
        <translation>数据大小：</translation>
    </message>
    <message>
        <source>I&amp;mage:</source>
        <translation>图像(&amp;M)：</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>状态(&amp;T)：</translation>
    </message>
</context>
<context>
    <name>CDlgCrpyt</name>
    <message>
        <source>Enter Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected. Enter its password to open it.</source>
        <translation>“%1”已加密。请输入密码以打开。</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>The password is correct.</source>
        <translation>密码正确。</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>The password is wrong. Capital and small letters differ.</source>
        <translation>密码错误。请注意区分大小写。</translation>
    </message>
</context>
<context>
    <name>CDlgDebugMon</name>
    <message>
        <source>Force Elements</source>
        <translation>强制元件</translation>
    </message>
    <message>
        <source>The PLC holds these values, whatever the program does, until they are released.</source>
        <translation>在取消强制之前，无论程序如何执行，PLC 都保持这些值。</translation>
    </message>
    <message>
        <source>&amp;Force</source>
        <translation>强制(&amp;F)</translation>
    </message>
    <message>
        <source>Write Values</source>
        <translation>写入数值</translation>
    </message>
    <message>
        <source>The values are written once; the program may change them again.</source>
        <translation>数值只写入一次，之后可能被程序改写。</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>写入(&amp;W)</translation>
    </message>
    <message>
        <source>Release Forced Elements</source>
        <translation>取消元件强制</translation>
    </message>
    <message>
        <source>Released elements follow the program and the inputs again.</source>
        <translation>取消强制后，元件重新随程序和输入变化。</translation>
    </message>
    <message>
        <source>&amp;Release</source>
        <translation>取消强制(&amp;R)</translation>
    </message>
    <message>
        <source>Forced Elements</source>
        <translation>已强制的元件</translation>
    </message>
    <message>
        <source>The PLC holds these elements forced.</source>
        <translation>PLC 中的以下元件处于强制状态。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元件</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Monitoring has stopped, so nothing was sent. Start it again first.</source>
        <translation>监控已停止，未发送任何数据。请先重新开始监控。</translation>
    </message>
    <message>
        <source>Row %1: </source>
        <translation>第 %1 行：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an element that can be changed in this way.</source>
        <translation>“%1”不是可以执行此操作的元件。</translation>
    </message>
</context>
<context>
    <name>CDlgDownload</name>
    <message>
        <source>Download to PLC</source>
        <translation>下载到 PLC</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>下载(&amp;D)</translation>
    </message>
    <message>
        <source>Parts to download</source>
        <translation>下载内容</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>程序(&amp;P)</translation>
    </message>
    <message>
        <source>System block (always goes with the program)</source>
        <translation>系统块（总是随程序下载）</translation>
    </message>
    <message>
        <source>&amp;Global variables</source>
        <translation>全局变量(&amp;G)</translation>
    </message>
    <message>
        <source>Data &amp;block</source>
        <translation>数据块(&amp;B)</translation>
    </message>
    <message>
        <source>Options (changed in the project&apos;s settings)</source>
        <translation>选项（在工程的设置中修改）</translation>
    </message>
    <message>
        <source>Hide &amp;Options</source>
        <translation>隐藏选项(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Options</source>
        <translation>显示选项(&amp;O)</translation>
    </message>
</context>
<context>
    <name>CDlgETHIPSetNet</name>
    <message>
        <source>Searching the local network...</source>
        <translation>正在搜索局域网...</translation>
    </message>
    <message>
        <source>Set IP Address over Network</source>
        <translation>通过网络设置 IP 地址</translation>
    </message>
    <message>
        <source>Change the settings in the table, and tick the PLCs that are to get them.</source>
        <translation>在表中修改设置，并勾选要写入这些设置的 PLC。</translation>
    </message>
    <message>
        <source>&amp;Write to Ticked PLCs</source>
        <translation>写入勾选的 PLC(&amp;W)</translation>
    </message>
    <message>
        <source>No PLC was found on the local network. Check the cable and open this window again.</source>
        <translation>在局域网中未找到 PLC。请检查网线，然后重新打开此窗口。</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>UDP 端口</translation>
    </message>
    <message>
        <source>PLCs found on the local network: %1</source>
        <translation>在局域网中找到 %1 台 PLC</translation>
    </message>
    <message>
        <source>The PLC %1 has taken the settings.</source>
        <translation>设置已写入 PLC %1。</translation>
    </message>
    <message>
        <source>The settings were not written to the PLC %1. Check the network.</source>
        <translation>设置未能写入 PLC %1。请检查网络。</translation>
    </message>
</context>
<context>
    <name>CDlgETHModbusSet</name>
    <message>
        <source>Modbus over Ethernet</source>
        <translation>以太网 Modbus</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>从站</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主站</translation>
    </message>
    <message>
        <source>Modbus &amp;role:</source>
        <translation>Modbus 角色(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Station number:</source>
        <translation>站号(&amp;S)：</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>站号</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
</context>
<context>
    <name>CDlgElementAddressCtrl</name>
    <message>
        <source>The PLC element, such as M0 or D100</source>
        <translation>PLC 元件，例如 M0 或 D100</translation>
    </message>
    <message>
        <source>The type in which the element is read</source>
        <translation>读取该元件所用的数据类型</translation>
    </message>
    <message>
        <source>The element is accepted</source>
        <translation>元件有效</translation>
    </message>
    <message>
        <source>No element of an accepted type</source>
        <translation>没有可接受类型的元件</translation>
    </message>
</context>
<context>
    <name>CDlgEllipse</name>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
</context>
<context>
    <name>CDlgEthIPSetPort</name>
    <message>
        <source>The PLC does not reply. Check its power and the cable.</source>
        <translation>PLC 无应答。请检查其电源和电缆。</translation>
    </message>
    <message>
        <source>The PLC refused the settings. Check that it has an Ethernet port.</source>
        <translation>PLC 拒绝了这些设置。请确认它带有以太网口。</translation>
    </message>
    <message>
        <source>No PLC is connected, so its network settings cannot be read or written.</source>
        <translation>未连接 PLC，无法读写其网络设置。</translation>
    </message>
    <message>
        <source>The settings were not written.</source>
        <translation>设置未写入。</translation>
    </message>
    <message>
        <source>Set IP Address over Serial Link</source>
        <translation>通过串口设置 IP 地址</translation>
    </message>
    <message>
        <source>&amp;IP address:</source>
        <translation>IP 地址(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Subnet mask:</source>
        <translation>子网掩码(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Gateway:</source>
        <translation>网关(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;UDP port:</source>
        <translation>UDP 端口(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Write to PLC</source>
        <translation>写入 PLC(&amp;W)</translation>
    </message>
    <message>
        <source>The PLC has taken the settings.</source>
        <translation>设置已写入 PLC。</translation>
    </message>
    <message>
        <source>The settings had gone out when the wait was cancelled, and the PLC may have taken them. Open this window again to read what it holds.</source>
        <translation>取消等待时设置已经发出，PLC 可能已经采用。请重新打开此窗口，读取 PLC 中的设置。</translation>
    </message>
</context>
<context>
    <name>CDlgGotoLine</name>
    <message>
        <source>Go to Line</source>
        <translation>转到行</translation>
    </message>
    <message>
        <source>&amp;Line number:</source>
        <translation>行号(&amp;L)：</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>CDlgImageInfoNT</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>所有图片 (%1)</translation>
    </message>
    <message>
        <source>&amp;Transparent colour:</source>
        <translation>透明色(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Load Picture...</source>
        <translation>载入图片(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>状态(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete State</source>
        <translation>删除状态(&amp;D)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>全名：</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Size (pixels):</source>
        <translation>尺寸（像素）：</translation>
    </message>
    <message>
        <source>Bits per pixel:</source>
        <translation>每像素位数：</translation>
    </message>
    <message>
        <source>Data size:</source>
        <translation>数据大小：</translation>
    </message>
    <message>
        <source>&amp;Add State</source>
        <translation>添加状态(&amp;A)</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>状态 %1</translation>
    </message>
    <message>
        <source>&amp;Other ID...</source>
        <translation>其他编号(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Change ID...</source>
        <translation>修改编号(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>保存图片(&amp;S)...</translation>
    </message>
    <message>
        <source>This state has no picture yet.</source>
        <translation>此状态还没有图片。</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>载入图片</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2
Choose a PNG, JPEG, BMP, GIF or SVG picture.</source>
        <translation>无法载入 %1：%2
请选择 PNG、JPEG、BMP、GIF 或 SVG 图片。</translation>
    </message>
    <message>
        <source>it is no picture of these kinds</source>
        <translation>它不是这些类型的图片</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2
Choose another folder or name.</source>
        <translation>无法把图片保存为 %1：%2
请选择其他文件夹或名称。</translation>
    </message>
    <message>
        <source>Delete state %1 and its picture?</source>
        <translation>要删除状态 %1 及其图片吗？</translation>
    </message>
    <message>
        <source>Click the picture to take the colour under the pointer as its transparent colour.</source>
        <translation>单击图片，把指针下的颜色设为透明色。</translation>
    </message>
    <message>
        <source>Raster pictures (%1)</source>
        <translation>位图图片 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>it has too many elements to draw</source>
        <translation>它的元素太多，无法绘制</translation>
    </message>
    <message>
        <source>This picture cannot be shown: %1.</source>
        <translation>无法显示此图片：%1。</translation>
    </message>
    <message>
        <source>it is damaged: it breaks off, or it claims more pixels than its file holds</source>
        <translation>文件已损坏：数据不完整，或声明的像素多于文件所含</translation>
    </message>
    <message>
        <source>it takes too long or too much memory to draw</source>
        <translation>绘制它需要的时间或内存过多</translation>
    </message>
    <message>
        <source>the program&apos;s picture maker is missing from its folder; install the program again</source>
        <translation>程序文件夹中缺少图片生成程序，请重新安装程序</translation>
    </message>
</context>
<context>
    <name>CDlgImageManagerNT</name>
    <message>
        <source>Image libraries (*.flb)</source>
        <translation>图库 (*.flb)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>删除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>重命名(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>导出(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Add Image</source>
        <translation>添加图片(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete Images</source>
        <translation>删除图片(&amp;D)</translation>
    </message>
    <message>
        <source>Image Pr&amp;operties...</source>
        <translation>图片属性(&amp;O)...</translation>
    </message>
    <message>
        <source>Image Libraries</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>状态 %1</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Import Image Library</source>
        <translation>导入图库</translation>
    </message>
    <message>
        <source>Export Image Library</source>
        <translation>导出图库</translation>
    </message>
    <message>
        <source>%1. %2 (images: %3)</source>
        <translation>%1. %2（图片：%3）</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Show state %1 of the images</source>
        <translation>显示图片的状态 %1</translation>
    </message>
    <message>
        <source>Show the libraries that come with the program; they cannot be changed</source>
        <translation>显示程序自带的图库（不可修改）</translation>
    </message>
    <message>
        <source>Show the libraries stored in the project</source>
        <translation>显示保存在工程中的图库</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>MIME Type</source>
        <translation>MIME 类型</translation>
    </message>
    <message>
        <source>Bits per Pixel</source>
        <translation>每像素位数</translation>
    </message>
    <message>
        <source>Data Size</source>
        <translation>数据大小</translation>
    </message>
    <message>
        <source>States of the Selected Image</source>
        <translation>所选图片的状态</translation>
    </message>
    <message>
        <source>Large Thumbnails</source>
        <translation>大缩略图</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>&amp;Program&apos;s libraries</source>
        <translation>程序图库(&amp;P)</translation>
    </message>
    <message>
        <source>Pro&amp;ject&apos;s libraries</source>
        <translation>工程图库(&amp;J)</translation>
    </message>
    <message>
        <source>Size (pixels)</source>
        <translation>尺寸（像素）</translation>
    </message>
</context>
<context>
    <name>CDlgImageStateID</name>
    <message>
        <source>New State</source>
        <translation>新建状态</translation>
    </message>
    <message>
        <source>State ID</source>
        <translation>状态编号</translation>
    </message>
    <message>
        <source>State &amp;ID (0 to %1):</source>
        <translation>状态编号（0 至 %1）(&amp;I)：</translation>
    </message>
    <message>
        <source>Please enter a state ID from 0 to %1.</source>
        <translation>请输入 0 至 %1 之间的状态编号。</translation>
    </message>
    <message>
        <source>The image already has a state %1. Please enter another ID.</source>
        <translation>该图片已有状态 %1，请输入其他编号。</translation>
    </message>
</context>
<context>
    <name>CDlgIntrSel</name>
    <message>
        <source>Number</source>
        <translation>中断号</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>中断源</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>中断程序</translation>
    </message>
    <message>
        <source>Free interrupts</source>
        <translation>可用的中断</translation>
    </message>
    <message>
        <source>Interrupts in use</source>
        <translation>已使用的中断</translation>
    </message>
    <message>
        <source>&amp;First number:</source>
        <translation>起始中断号(&amp;F)：</translation>
    </message>
    <message>
        <source>Number of &amp;routines:</source>
        <translation>中断程序个数(&amp;R)：</translation>
    </message>
    <message>
        <source>No interrupt</source>
        <translation>无中断</translation>
    </message>
    <message>
        <source>Choose a free interrupt, and enter the number of routines.</source>
        <translation>请选择一个可用的中断，并输入中断程序的个数。</translation>
    </message>
    <message>
        <source>The first number plus the number of routines is %1, but may be at most %2.</source>
        <translation>起始中断号与中断程序个数之和为 %1，不能超过 %2。</translation>
    </message>
    <message>
        <source>Interrupt %1 already has a routine.</source>
        <translation>中断 %1 已有中断程序。</translation>
    </message>
</context>
<context>
    <name>CDlgLCControl</name>
    <message>
        <source>Set value</source>
        <translation>设定值</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移量</translation>
    </message>
    <message>
        <source>Control period</source>
        <translation>控制周期</translation>
    </message>
    <message>
        <source>Proportional band</source>
        <translation>比例带</translation>
    </message>
    <message>
        <source>Integral time</source>
        <translation>积分时间</translation>
    </message>
    <message>
        <source>Derivative time</source>
        <translation>微分时间</translation>
    </message>
    <message>
        <source>Output upper limit</source>
        <translation>输出上限</translation>
    </message>
    <message>
        <source>Output lower limit</source>
        <translation>输出下限</translation>
    </message>
    <message>
        <source>Input upper limit</source>
        <translation>输入上限</translation>
    </message>
    <message>
        <source>Input lower limit</source>
        <translation>输入下限</translation>
    </message>
    <message>
        <source>Loop Control</source>
        <translation>回路控制</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>开关 %1</translation>
    </message>
    <message>
        <source>Flag bit %1</source>
        <translation>标志位 %1</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>The input lower limit must be less than the input upper limit.</source>
        <translation>输入下限须小于输入上限。</translation>
    </message>
    <message>
        <source>The output lower limit must be less than the output upper limit.</source>
        <translation>输出下限须小于输出上限。</translation>
    </message>
</context>
<context>
    <name>CDlgLDAddElemComm</name>
    <message>
        <source>Element Comments</source>
        <translation>元件注释</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>%1(%2)：</source>
        <translation>%1(%2)：</translation>
    </message>
</context>
<context>
    <name>CDlgLDCallIns</name>
    <message>
        <source>Choose the subroutine to call. Subroutines are added in the project tree.</source>
        <translation>请选择要调用的子程序。子程序可在工程树中添加。</translation>
    </message>
    <message>
        <source>Subroutine Call</source>
        <translation>调用子程序</translation>
    </message>
    <message>
        <source>Choose a subroutine</source>
        <translation>请选择子程序</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>变量类型</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>操作数</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>&amp;Subroutine:</source>
        <translation>子程序(&amp;S)：</translation>
    </message>
    <message>
        <source>Parameter %1 has no operand.</source>
        <translation>参数 %1 缺少操作数。</translation>
    </message>
    <message>
        <source>Parameter %1 takes one operand only.</source>
        <translation>参数 %1 只能有一个操作数。</translation>
    </message>
</context>
<context>
    <name>CDlgLDComplexIns</name>
    <message>
        <source>&amp;Pulse (P)</source>
        <translation>脉冲型(&amp;P)</translation>
    </message>
    <message>
        <source>Choose an instruction, or type its first letters</source>
        <translation>选择指令，或键入指令的前几个字母</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>操作数</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>类别(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Instruction:</source>
        <translation>指令(&amp;I)：</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>形式：</translation>
    </message>
    <message>
        <source>&amp;16-bit</source>
        <translation>16 位(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;32-bit (D)</source>
        <translation>32 位 D(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;Real (R)</source>
        <translation>浮点数(&amp;R)</translation>
    </message>
    <message>
        <source>Runs once when the rung turns on, instead of in every scan</source>
        <translation>仅在梯级接通时执行一次，而不是每个扫描周期都执行</translation>
    </message>
    <message>
        <source>All instructions</source>
        <translation>全部指令</translation>
    </message>
    <message>
        <source>bad parameter type on nComboIndex</source>
        <translation>nComboIndex 的参数类型错误</translation>
    </message>
    <message>
        <source>Operand %1</source>
        <translation>操作数 %1</translation>
    </message>
</context>
<context>
    <name>CDlgLDInsInput</name>
    <message>
        <source>Instruction</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Instruction, such as LD X0</source>
        <translation>指令，例如 LD X0</translation>
    </message>
    <message>
        <source>Enter inserts the instruction. &quot;/&quot; adds a comment to a contact or coil.</source>
        <translation>按回车键插入指令。用“/”可为触点或线圈添加注释。</translation>
    </message>
    <message>
        <source>Dialog...</source>
        <translation>对话框...</translation>
    </message>
    <message>
        <source>Fill the instruction in with its dialog</source>
        <translation>在对话框中填写该指令</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Leave the comment as it was</source>
        <translation>保留原来的注释</translation>
    </message>
    <message>
        <source>Comment of %1</source>
        <translation>%1 的注释</translation>
    </message>
    <message>
        <source>Type an instruction, such as LD X0, or press Esc to cancel.</source>
        <translation>请键入指令（例如 LD X0），或按 Esc 取消。</translation>
    </message>
</context>
<context>
    <name>CDlgMonitChartAxisPropertiesX</name>
    <message>
        <source>Time Axis</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>&amp;History kept (s):</source>
        <translation>保留历史(秒)(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Sampling period (ms):</source>
        <translation>采样周期(毫秒)(&amp;S)：</translation>
    </message>
    <message>
        <source>The sampling period must lie between %1 and %2 ms.</source>
        <translation>采样周期必须在 %1 到 %2 毫秒之间。</translation>
    </message>
    <message>
        <source>Keep a history of at least %1 s.</source>
        <translation>保留的历史至少为 %1 秒。</translation>
    </message>
    <message>
        <source>Keep a history of at most %1 s.</source>
        <translation>保留的历史至多为 %1 秒。</translation>
    </message>
</context>
<context>
    <name>CDlgMonitChartAxisPropertiesY</name>
    <message>
        <source>&amp;Visible</source>
        <translation>可见(&amp;V)</translation>
    </message>
    <message>
        <source>Curve Properties</source>
        <translation>曲线属性</translation>
    </message>
    <message>
        <source>&amp;Element:</source>
        <translation>元件(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>Choose the data type in which the element is read. An element that is not valid for this PLC has none.</source>
        <translation>请选择读取该元件所用的数据类型。对此 PLC 无效的元件没有数据类型。</translation>
    </message>
</context>
<context>
    <name>CDlgMonitChartExport</name>
    <message>
        <source>Export Chart</source>
        <translation>导出图表</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Tick the curves to export:</source>
        <translation>请勾选要导出的曲线：</translation>
    </message>
    <message>
        <source>Monitor Chart (*.qmc)</source>
        <translation>监控图 (*.qmc)</translation>
    </message>
    <message>
        <source>Choose the file to export to.</source>
        <translation>请选择要导出到的文件。</translation>
    </message>
    <message>
        <source>Tick at least one curve to export.</source>
        <translation>请至少勾选一条要导出的曲线。</translation>
    </message>
    <message>
        <source>The chart could not be written to %1: %2</source>
        <translation>无法将图表写入 %1：%2</translation>
    </message>
    <message>
        <source>The chart is exported to %1.</source>
        <translation>图表已导出到 %1。</translation>
    </message>
</context>
<context>
    <name>CDlgMonitChartImport</name>
    <message>
        <source>Import Chart</source>
        <translation>导入图表</translation>
    </message>
    <message>
        <source>Tick the curves to import. They replace the chart&apos;s curves.</source>
        <translation>请勾选要导入的曲线。它们将替换图表中的曲线。</translation>
    </message>
    <message>
        <source>Tick at least one curve to import.</source>
        <translation>请至少勾选一条要导入的曲线。</translation>
    </message>
    <message>
        <source>A chart holds at most %1 curves. The first %1 that are ticked are imported, and the other %2 are left out.</source>
        <translation>一个图表最多容纳 %1 条曲线。已导入勾选的前 %1 条，其余 %2 条未导入。</translation>
    </message>
</context>
<context>
    <name>CDlgMonitChartTimeDescription</name>
    <message>
        <source>Time Description</source>
        <translation>时间描述</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>时间(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>描述(&amp;D)：</translation>
    </message>
</context>
<context>
    <name>CDlgMonitChartWriteElementValue</name>
    <message>
        <source>Force Element</source>
        <translation>强制元件</translation>
    </message>
    <message>
        <source>Write Element</source>
        <translation>写入元件</translation>
    </message>
    <message>
        <source>Curve:</source>
        <translation>曲线：</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>元件：</translation>
    </message>
    <message>
        <source>Data type:</source>
        <translation>数据类型：</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>值(&amp;V)：</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>Enter the value to send.</source>
        <translation>请输入要发送的值。</translation>
    </message>
    <message>
        <source>Monitoring has stopped, so nothing was sent. Start it again first.</source>
        <translation>监控已停止，未发送任何数据。请先重新开始监控。</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>未发送任何数据。</translation>
    </message>
    <message>
        <source>%1 cannot be forced now: it may overlap an element that is forced already. Nothing was sent.</source>
        <translation>%1 现在无法强制：它可能与已强制的元件重叠。未发送任何数据。</translation>
    </message>
    <message>
        <source>%1 cannot be written. Nothing was sent.</source>
        <translation>%1 无法写入。未发送任何数据。</translation>
    </message>
</context>
<context>
    <name>CDlgNumeric</name>
    <message>
        <source>Numeric</source>
        <translation>数值</translation>
    </message>
</context>
<context>
    <name>CDlgNumericFont</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>示例：</translation>
    </message>
</context>
<context>
    <name>CDlgNumericFormat</name>
    <message>
        <source>16-bit BCD</source>
        <translation>16 位 BCD</translation>
    </message>
    <message>
        <source>32-bit BCD</source>
        <translation>32 位 BCD</translation>
    </message>
    <message>
        <source>16-bit Hex</source>
        <translation>16 位十六进制</translation>
    </message>
    <message>
        <source>32-bit Hex</source>
        <translation>32 位十六进制</translation>
    </message>
    <message>
        <source>16-bit Binary</source>
        <translation>16 位二进制</translation>
    </message>
    <message>
        <source>32-bit Binary</source>
        <translation>32 位二进制</translation>
    </message>
    <message>
        <source>16-bit Unsigned</source>
        <translation>16 位无符号</translation>
    </message>
    <message>
        <source>16-bit Signed</source>
        <translation>16 位有符号</translation>
    </message>
    <message>
        <source>32-bit Unsigned</source>
        <translation>32 位无符号</translation>
    </message>
    <message>
        <source>32-bit Signed</source>
        <translation>32 位有符号</translation>
    </message>
    <message>
        <source>32-bit Float</source>
        <translation>32 位浮点</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Digits &amp;after the point:</source>
        <translation>小数点后位数(&amp;A)：</translation>
    </message>
    <message>
        <source>Show values beyond the limits in &amp;alarm colours</source>
        <translation>超出限值时以报警颜色显示(&amp;A)</translation>
    </message>
    <message>
        <source>Blin&amp;k</source>
        <translation>闪烁(&amp;K)</translation>
    </message>
    <message>
        <source>Bli&amp;nk</source>
        <translation>闪烁(&amp;N)</translation>
    </message>
    <message>
        <source>In PLC units; BCD, hexadecimal and binary limits in hexadecimal digits</source>
        <translation>以 PLC 单位表示；BCD、十六进制和二进制限值用十六进制数字输入</translation>
    </message>
    <message>
        <source>As the object shows it</source>
        <translation>对象显示的样子</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>格式(&amp;F)：</translation>
    </message>
    <message>
        <source>Digits &amp;before the point:</source>
        <translation>小数点前位数(&amp;B)：</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>限值</translation>
    </message>
    <message>
        <source>&amp;Low:</source>
        <translation>下限(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;High:</source>
        <translation>上限(&amp;H)：</translation>
    </message>
    <message>
        <source>PLC value</source>
        <translation>PLC 值</translation>
    </message>
    <message>
        <source>Shown as</source>
        <translation>显示为</translation>
    </message>
    <message>
        <source>Below the low limit:</source>
        <translation>低于下限：</translation>
    </message>
    <message>
        <source>Above the high limit:</source>
        <translation>高于上限：</translation>
    </message>
    <message>
        <source>The low limit must be below the high limit.</source>
        <translation>下限必须小于上限。</translation>
    </message>
</context>
<context>
    <name>CDlgNumericGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>&amp;Let the operator enter a value</source>
        <translation>允许操作员输入数值(&amp;L)</translation>
    </message>
    <message>
        <source>Element to &amp;write:</source>
        <translation>写入元件(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Prompt:</source>
        <translation>提示(&amp;P)：</translation>
    </message>
    <message>
        <source>Made from the element</source>
        <translation>由元件生成</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>描述(&amp;D)：</translation>
    </message>
    <message>
        <source>Element to &amp;read:</source>
        <translation>读取元件(&amp;R)：</translation>
    </message>
    <message>
        <source>The elements to read and to write have no type in common. Enter two elements of the same size, such as D0 and D1.</source>
        <translation>读取元件与写入元件没有共同的数据类型。请输入两个大小相同的元件，例如 D0 和 D1。</translation>
    </message>
</context>
<context>
    <name>CDlgObjectStyleBar</name>
    <message>
        <source>Object Style</source>
        <translation>对象样式</translation>
    </message>
</context>
<context>
    <name>CDlgOption</name>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Elements and lines:</source>
        <translation>元件和连线：</translation>
    </message>
    <message>
        <source>Comment text:</source>
        <translation>注释文字：</translation>
    </message>
    <message>
        <source>Comment background:</source>
        <translation>注释背景：</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>光标：</translation>
    </message>
    <message>
        <source>Monitored values:</source>
        <translation>监控值：</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese (简体中文)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>语言（下次启动时生效）(&amp;L)：</translation>
    </message>
    <message>
        <source>Use &amp;3-D acceleration</source>
        <translation>使用 3D 加速(&amp;3)</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>梯形图</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>指令表</translation>
    </message>
    <message>
        <source>SFC</source>
        <translation>顺序功能图</translation>
    </message>
    <message>
        <source>Proposed for new projects</source>
        <translation>新建工程的默认值</translation>
    </message>
    <message>
        <source>PLC &amp;series:</source>
        <translation>PLC 系列(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Program language:</source>
        <translation>编程语言(&amp;P)：</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Ladder &amp;outputs:</source>
        <translation>梯形图输出位置(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Remove empty rows when aligning</source>
        <translation>对齐时删除空行(&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;tips while completing instructions</source>
        <translation>指令自动补全时显示提示(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Monitor without compiling</source>
        <translation>监控前不编译(&amp;M)</translation>
    </message>
    <message>
        <source>No fixed column</source>
        <translation>不固定列</translation>
    </message>
    <message>
        <source>Align at column</source>
        <translation>对齐到列</translation>
    </message>
    <message>
        <source>Ladder colours</source>
        <translation>梯形图颜色</translation>
    </message>
    <message>
        <source>Choose a PLC series. If there is none, the Modules folder is missing or empty.</source>
        <translation>请选择 PLC 系列。如果没有可选的系列，说明 Modules 文件夹缺失或为空。</translation>
    </message>
    <message>
        <source>Choose a program language.</source>
        <translation>请选择编程语言。</translation>
    </message>
    <message>
        <source>Enter a column from %1 to %2.</source>
        <translation>请输入 %1 至 %2 之间的列号。</translation>
    </message>
</context>
<context>
    <name>CDlgOscDataImportFromPLC</name>
    <message>
        <source>Import Trace from PLC</source>
        <translation>从 PLC 导入跟踪数据</translation>
    </message>
    <message>
        <source>&amp;Read from PLC</source>
        <translation>从 PLC 读取(&amp;R)</translation>
    </message>
    <message>
        <source>Register ranges, read one after another. Double-click a bar to add a range after it, a number to change it; drag a bar off the ruler to remove it.</source>
        <translation>寄存器范围，依次读取。双击一段横条可在其后添加范围，双击数字可修改它；把横条拖离标尺可删除该范围。</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>元件：</translation>
    </message>
    <message>
        <source>&amp;Logging interval (ms):</source>
        <translation>记录间隔(毫秒)(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>Range %1 (D%2 to D%3)</source>
        <translation>范围 %1 (D%2 至 D%3)</translation>
    </message>
    <message>
        <source>%1 must start at D0 or later and end at or after its start.</source>
        <translation>%1 必须从 D0 或之后开始，且结束不早于其开始。</translation>
    </message>
    <message>
        <source>%1 reaches past D%2, the last register of this PLC.</source>
        <translation>%1 超出了本 PLC 的最后一个寄存器 D%2。</translation>
    </message>
    <message>
        <source>%1 must hold at least two registers.</source>
        <translation>%1 必须至少包含两个寄存器。</translation>
    </message>
    <message>
        <source>%1 must hold at least two 32-bit values: from its start to its end is an even number of at least 2 registers.</source>
        <translation>%1 必须至少包含两个 32 位数值：从开始到结束的寄存器差必须是不小于 2 的偶数。</translation>
    </message>
    <message>
        <source>%1 overlaps the range D%2 to D%3.</source>
        <translation>%1 与范围 D%2 至 D%3 重叠。</translation>
    </message>
    <message>
        <source>Choose the data type of the logged values: WORD, INT, DWORD, DINT or REAL.</source>
        <translation>请选择所记录数值的数据类型：WORD、INT、DWORD、DINT 或 REAL。</translation>
    </message>
    <message>
        <source>The logging interval must lie between %1 and %2 ms.</source>
        <translation>记录间隔必须在 %1 到 %2 毫秒之间。</translation>
    </message>
    <message>
        <source>Reading D%1 to D%2 from the PLC failed (result %3). The curve keeps the %4 values read before.</source>
        <translation>从 PLC 读取 D%1 至 D%2 失败(结果 %3)。曲线保留此前读到的 %4 个数值。</translation>
    </message>
</context>
<context>
    <name>CDlgPIDGuide</name>
    <message>
        <source>PID Wizard</source>
        <translation>PID 向导</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>操作数</translation>
    </message>
    <message>
        <source>Action, gains and times</source>
        <translation>动作、增益和时间</translation>
    </message>
    <message>
        <source>Dead band and outputs</source>
        <translation>死区和输出</translation>
    </message>
    <message>
        <source>Alarms and limits</source>
        <translation>报警和限值</translation>
    </message>
    <message>
        <source>Leave the PID wizard? No subroutine will be written.</source>
        <translation>退出 PID 向导吗？将不写入任何子程序。</translation>
    </message>
    <message>
        <source>The parameters take D%1 to D%2 and the output D%3 to D%4. The set value, the process value and these two areas must each have registers of their own.</source>
        <translation>参数占用 D%1 至 D%2，输出占用 D%3 至 D%4。设定值、测量值和这两个区域必须各自使用不同的寄存器。</translation>
    </message>
    <message>
        <source>// PID loop, written by the PID wizard</source>
        <translation>// PID 回路，由 PID 向导生成</translation>
    </message>
    <message>
        <source>Set value</source>
        <translation>设定值</translation>
    </message>
    <message>
        <source>Sampling time (ms)</source>
        <translation>采样时间(ms)</translation>
    </message>
    <message>
        <source>Control word</source>
        <translation>控制字</translation>
    </message>
    <message>
        <source>PID: direct action</source>
        <translation>PID：正动作</translation>
    </message>
    <message>
        <source>PID: dead band on</source>
        <translation>PID：使用死区</translation>
    </message>
    <message>
        <source>PID: PV alarms on</source>
        <translation>PID：测量值报警</translation>
    </message>
    <message>
        <source>PID: output alarms on</source>
        <translation>PID：输出报警</translation>
    </message>
    <message>
        <source>PID: output limits on</source>
        <translation>PID：输出限幅</translation>
    </message>
    <message>
        <source>PID: integral limits on</source>
        <translation>PID：积分限幅</translation>
    </message>
    <message>
        <source>PID: time-proportioned</source>
        <translation>PID：时间比例输出</translation>
    </message>
    <message>
        <source>PID: drives output Y</source>
        <translation>PID：驱动输出 Y</translation>
    </message>
    <message>
        <source>Input filter (%)</source>
        <translation>输入滤波(%)</translation>
    </message>
    <message>
        <source>Proportional gain (%)</source>
        <translation>比例增益(%)</translation>
    </message>
    <message>
        <source>Integral time (x100 ms)</source>
        <translation>积分时间(x100ms)</translation>
    </message>
    <message>
        <source>Derivative gain (%)</source>
        <translation>微分增益(%)</translation>
    </message>
    <message>
        <source>Derivative time (x10 ms)</source>
        <translation>微分时间(x10ms)</translation>
    </message>
    <message>
        <source>Dead band</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>PV alarm: high</source>
        <translation>测量值报警上限</translation>
    </message>
    <message>
        <source>PV alarm: low</source>
        <translation>测量值报警下限</translation>
    </message>
    <message>
        <source>Output alarm: high</source>
        <translation>输出报警上限</translation>
    </message>
    <message>
        <source>Output alarm: low</source>
        <translation>输出报警下限</translation>
    </message>
    <message>
        <source>Output: upper limit</source>
        <translation>输出上限</translation>
    </message>
    <message>
        <source>Output: lower limit</source>
        <translation>输出下限</translation>
    </message>
    <message>
        <source>Integral: upper limit</source>
        <translation>积分上限</translation>
    </message>
    <message>
        <source>Integral: lower limit</source>
        <translation>积分下限</translation>
    </message>
    <message>
        <source>Output period (ms)</source>
        <translation>输出周期(ms)</translation>
    </message>
    <message>
        <source>Output Y number</source>
        <translation>输出 Y 编号</translation>
    </message>
    <message>
        <source>Process value</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Output value</source>
        <translation>输出值</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Proportional part</source>
        <translation>比例分量</translation>
    </message>
    <message>
        <source>Integral part</source>
        <translation>积分分量</translation>
    </message>
    <message>
        <source>Derivative part</source>
        <translation>微分分量</translation>
    </message>
    <message>
        <source>Filtered PV</source>
        <translation>滤波后测量值</translation>
    </message>
    <message>
        <source>Alarm flags</source>
        <translation>报警标志</translation>
    </message>
    <message>
        <source>PID: PV high alarm</source>
        <translation>PID：测量值上限报警</translation>
    </message>
    <message>
        <source>PID: PV low alarm</source>
        <translation>PID：测量值下限报警</translation>
    </message>
    <message>
        <source>PID: output high alarm</source>
        <translation>PID：输出上限报警</translation>
    </message>
    <message>
        <source>PID: output low alarm</source>
        <translation>PID：输出下限报警</translation>
    </message>
    <message>
        <source>PID: output at upper</source>
        <translation>PID：输出达上限</translation>
    </message>
    <message>
        <source>PID: output at lower</source>
        <translation>PID：输出达下限</translation>
    </message>
    <message>
        <source>PID: integral at upper</source>
        <translation>PID：积分达上限</translation>
    </message>
    <message>
        <source>PID: integral at lower</source>
        <translation>PID：积分达下限</translation>
    </message>
    <message>
        <source>PID control</source>
        <translation>PID 控制</translation>
    </message>
    <message>
        <source>The 26 parameter registers must end within the model&apos;s D registers: the first can be at most D%1.</source>
        <translation>26 个参数寄存器必须位于本型号的 D 寄存器范围内：第一个最大为 D%1。</translation>
    </message>
    <message>
        <source>The set value and the process value need registers of their own.</source>
        <translation>设定值和测量值必须使用不同的寄存器。</translation>
    </message>
    <message>
        <source>The set value&apos;s register can be at most D%1.</source>
        <translation>设定值的寄存器最大为 D%1。</translation>
    </message>
    <message>
        <source>The process value&apos;s register can be at most D%1.</source>
        <translation>测量值的寄存器最大为 D%1。</translation>
    </message>
    <message>
        <source>The set value must lie between -32768 and 32767.</source>
        <translation>设定值必须在 -32768 至 32767 之间。</translation>
    </message>
    <message>
        <source>The sampling time must lie between 1 and 32767 ms.</source>
        <translation>采样时间必须在 1 至 32767 ms 之间。</translation>
    </message>
    <message>
        <source>The input filter must lie between 0 and 99 %.</source>
        <translation>输入滤波必须在 0 至 99 % 之间。</translation>
    </message>
    <message>
        <source>The proportional gain must lie between 1 and 32767 %.</source>
        <translation>比例增益必须在 1 至 32767 % 之间。</translation>
    </message>
    <message>
        <source>The integral time must lie between 0 and 32767.</source>
        <translation>积分时间必须在 0 至 32767 之间。</translation>
    </message>
    <message>
        <source>The derivative gain must lie between 0 and 100 %.</source>
        <translation>微分增益必须在 0 至 100 % 之间。</translation>
    </message>
    <message>
        <source>The derivative time must lie between 0 and 32767.</source>
        <translation>微分时间必须在 0 至 32767 之间。</translation>
    </message>
    <message>
        <source>A limit must lie between -32768 and 32767.</source>
        <translation>限值必须在 -32768 至 32767 之间。</translation>
    </message>
    <message>
        <source>The output&apos;s lower limit must lie below its upper limit.</source>
        <translation>输出下限必须小于输出上限。</translation>
    </message>
    <message>
        <source>The integral&apos;s lower limit must lie below its upper limit.</source>
        <translation>积分下限必须小于积分上限。</translation>
    </message>
    <message>
        <source>The process value&apos;s low alarm must lie below its high alarm.</source>
        <translation>测量值报警下限必须小于报警上限。</translation>
    </message>
    <message>
        <source>The output&apos;s low alarm must lie below its high alarm.</source>
        <translation>输出报警下限必须小于报警上限。</translation>
    </message>
    <message>
        <source>The 7 output registers must end within the model&apos;s D registers: the first can be at most D%1.</source>
        <translation>7 个输出寄存器必须位于本型号的 D 寄存器范围内：第一个最大为 D%1。</translation>
    </message>
    <message>
        <source>The dead band must lie between 0 and 32767.</source>
        <translation>死区必须在 0 至 32767 之间。</translation>
    </message>
    <message>
        <source>The output period must lie between 0 and 32767 ms.</source>
        <translation>输出周期必须在 0 至 32767 ms 之间。</translation>
    </message>
    <message>
        <source>An alarm limit must lie between 0 and 32767.</source>
        <translation>报警限值必须在 0 至 32767 之间。</translation>
    </message>
    <message>
        <source>in the units of the process value</source>
        <translation>单位与测量值相同</translation>
    </message>
    <message>
        <source>The subroutine runs the PID instruction on every call. Choose the registers that it works on and the values that it moves into them.</source>
        <translation>子程序每次被调用时执行 PID 指令。请选择它使用的寄存器以及送入这些寄存器的值。</translation>
    </message>
    <message>
        <source>Register of the set value: D</source>
        <translation>设定值的寄存器：D</translation>
    </message>
    <message>
        <source>Register of the process value: D</source>
        <translation>测量值的寄存器：D</translation>
    </message>
    <message>
        <source>First parameter register: D</source>
        <translation>第一个参数寄存器：D</translation>
    </message>
    <message>
        <source>26 registers</source>
        <translation>共 26 个寄存器</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>采样时间</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>First output register: D</source>
        <translation>第一个输出寄存器：D</translation>
    </message>
    <message>
        <source>7 registers</source>
        <translation>共 7 个寄存器</translation>
    </message>
    <message>
        <source>Reverse action: the output rises while the process value is below the set value (heating)</source>
        <translation>反动作：测量值低于设定值时输出增大（加热）</translation>
    </message>
    <message>
        <source>Direct action: the output rises while the process value is above the set value (cooling)</source>
        <translation>正动作：测量值高于设定值时输出增大（冷却）</translation>
    </message>
    <message>
        <source>Input filter</source>
        <translation>输入滤波</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Proportional gain</source>
        <translation>比例增益</translation>
    </message>
    <message>
        <source>Integral time</source>
        <translation>积分时间</translation>
    </message>
    <message>
        <source>x 100 ms; 0 for none</source>
        <translation>x 100 ms；0 表示不用</translation>
    </message>
    <message>
        <source>Derivative gain</source>
        <translation>微分增益</translation>
    </message>
    <message>
        <source>Derivative time</source>
        <translation>微分时间</translation>
    </message>
    <message>
        <source>x 10 ms; 0 for none</source>
        <translation>x 10 ms；0 表示不用</translation>
    </message>
    <message>
        <source>Check what the loop should use. Unchecked values are left as the PLC has them.</source>
        <translation>勾选回路要使用的项目。未勾选的值保持 PLC 中原有的值。</translation>
    </message>
    <message>
        <source>Time-proportioned output, period</source>
        <translation>时间比例输出的周期</translation>
    </message>
    <message>
        <source>Switch output Y</source>
        <translation>开关输出 Y</translation>
    </message>
    <message>
        <source>the number of the Y, as Y17 is 17</source>
        <translation>Y 的编号，如 Y17 为 17</translation>
    </message>
    <message>
        <source>Check the alarms and limits that the loop should use. In each pair the second value must lie below the first.</source>
        <translation>勾选回路要使用的报警和限值。每一对中第二个值必须小于第一个值。</translation>
    </message>
    <message>
        <source>Alarm on the process value</source>
        <translation>测量值报警</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>报警上限</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>报警下限</translation>
    </message>
    <message>
        <source>Alarm on the output</source>
        <translation>输出报警</translation>
    </message>
    <message>
        <source>Limit the output</source>
        <translation>限制输出</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Lower limit</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Limit the integral part</source>
        <translation>限制积分分量</translation>
    </message>
</context>
<context>
    <name>CDlgPLCInfo</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入点数</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出点数</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>PLC Information</source>
        <translation>PLC 信息</translation>
    </message>
    <message>
        <source>&amp;I/O modules:</source>
        <translation>I/O 模块(&amp;I)：</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>&amp;Special modules:</source>
        <translation>特殊模块(&amp;S)：</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>模块类型</translation>
    </message>
</context>
<context>
    <name>CDlgPTOGuide</name>
    <message>
        <source>Pulse Output Wizard</source>
        <translation>脉冲输出向导</translation>
    </message>
    <message>
        <source>Output and ramps</source>
        <translation>输出和加减速</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>分段</translation>
    </message>
    <message>
        <source>Register table and subroutine</source>
        <translation>寄存器表和子程序</translation>
    </message>
    <message>
        <source>Leave the pulse output wizard? No subroutine will be written.</source>
        <translation>退出脉冲输出向导吗？将不写入任何子程序。</translation>
    </message>
    <message>
        <source>This segment needs at least %1 pulses for the ramp that leads into it.</source>
        <translation>此段至少需要 %1 个脉冲才能完成进入该段的加减速。</translation>
    </message>
    <message>
        <source>Two neighbouring segments have the same frequency. Join them into one, or change a frequency.</source>
        <translation>相邻两段的频率相同。请把它们合并为一段，或修改其中一个频率。</translation>
    </message>
    <message>
        <source>The frequency must lie between the start frequency %1 Hz and the maximum frequency %2 Hz.</source>
        <translation>频率必须在起始频率 %1 Hz 和最高频率 %2 Hz 之间。</translation>
    </message>
    <message>
        <source>The pulse count must lie between 1 and %1.</source>
        <translation>脉冲数必须在 1 至 %1 之间。</translation>
    </message>
    <message>
        <source>The start frequency must lie below the maximum frequency.</source>
        <translation>起始频率必须低于最高频率。</translation>
    </message>
    <message>
        <source>The table takes %1 registers, which must end within the model&apos;s D registers: it can start at most at D%2.</source>
        <translation>表格占用 %1 个寄存器，必须位于本型号的 D 寄存器范围内：起始地址最大为 D%2。</translation>
    </message>
    <message>
        <source>// Pulse train, written by the pulse-output wizard</source>
        <translation>// 脉冲串，由脉冲输出向导生成</translation>
    </message>
    <message>
        <source>segment %1 frequency</source>
        <translation>第 %1 段频率</translation>
    </message>
    <message>
        <source>segment %1 pulses</source>
        <translation>第 %1 段脉冲数</translation>
    </message>
    <message>
        <source>maximum frequency</source>
        <translation>最高频率</translation>
    </message>
    <message>
        <source>start frequency</source>
        <translation>起始频率</translation>
    </message>
    <message>
        <source>first ramp time</source>
        <translation>首次加减速时间</translation>
    </message>
    <message>
        <source>ramp time</source>
        <translation>加减速时间</translation>
    </message>
    <message>
        <source>Add at least one segment: the PLS instruction needs a pulse train to send.</source>
        <translation>请至少添加一段：PLS 指令需要有要发送的脉冲串。</translation>
    </message>
</context>
<context>
    <name>CDlgPTOPage1</name>
    <message>
        <source>Maximum frequency</source>
        <translation>最高频率</translation>
    </message>
    <message>
        <source>Hz, %1 to %2</source>
        <translation>Hz，%1 至 %2</translation>
    </message>
    <message>
        <source>Start frequency</source>
        <translation>起始频率</translation>
    </message>
    <message>
        <source>Hz, 1 to 65535</source>
        <translation>Hz，1 至 65535</translation>
    </message>
    <message>
        <source>Time of the first ramp</source>
        <translation>第一次加减速时间</translation>
    </message>
    <message>
        <source>ms, 2 to 5000</source>
        <translation>ms，2 至 5000</translation>
    </message>
    <message>
        <source>Time of the later ramps</source>
        <translation>以后各次加减速时间</translation>
    </message>
    <message>
        <source>The output starts every ramp at the start frequency and never exceeds the maximum frequency. A ramp from the start to the maximum frequency takes the time given here.</source>
        <translation>每次加减速都从起始频率开始，输出频率不超过最高频率。从起始频率到最高频率的加减速需要此处给出的时间。</translation>
    </message>
    <message>
        <source>Pulse output:</source>
        <translation>脉冲输出：</translation>
    </message>
</context>
<context>
    <name>CDlgPTOPage3</name>
    <message>
        <source>First register of the table: D</source>
        <translation>表格的第一个寄存器：D</translation>
    </message>
    <message>
        <source>Write comments for the registers into the global variable table</source>
        <translation>在全局变量表中为各寄存器写入注释</translation>
    </message>
    <message>
        <source>The subroutine moves the segments into a table of registers and runs the PLS instruction on it. The wizard adds it to the project and opens it; call it from a program with CALL and its name.</source>
        <translation>子程序把各段送入寄存器表格，并以该表格执行 PLS 指令。向导把子程序加入工程并打开它；在程序中用 CALL 加子程序名调用它。</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>Last register of the table:</source>
        <translation>表格的最后一个寄存器：</translation>
    </message>
    <message>
        <source>Name of the subroutine:</source>
        <translation>子程序名称：</translation>
    </message>
    <message>
        <source>The table takes %1 registers.</source>
        <translation>表格占用 %1 个寄存器。</translation>
    </message>
</context>
<context>
    <name>CDlgPTOPageTwo</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Pulses</source>
        <translation>脉冲数</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一段(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>N&amp;ext</source>
        <translation>下一段(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>修改(&amp;C)</translation>
    </message>
    <message>
        <source>Add the segments of the pulse train in their order. Each runs at its frequency for its pulses; the output ramps from one to the next.</source>
        <translation>按顺序添加脉冲串的各段。每段以其频率输出其脉冲数；段与段之间自动加减速。</translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation>段：</translation>
    </message>
    <message>
        <source>Pulses in all:</source>
        <translation>脉冲总数：</translation>
    </message>
    <message>
        <source>Each frequency must lie between %1 Hz and %2 Hz.</source>
        <translation>各段频率必须在 %1 Hz 至 %2 Hz 之间。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 段，共 %2 段</translation>
    </message>
    <message>
        <source>A pulse train has at most %1 segments.</source>
        <translation>脉冲串最多有 %1 段。</translation>
    </message>
</context>
<context>
    <name>CDlgPassCode</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>%1: a password is required.</source>
        <translation>%1：需要输入密码。</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>CDlgPolygon</name>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
</context>
<context>
    <name>CDlgProPortSetting</name>
    <message>
        <source>Communication Settings</source>
        <translation>通信设置</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
</context>
<context>
    <name>CDlgProPortSettingPageNetwork</name>
    <message>
        <source>A PLC on the &amp;local network:</source>
        <translation>局域网中的 PLC(&amp;L)：</translation>
    </message>
    <message>
        <source>The PLC with this serial &amp;number:</source>
        <translation>指定序列号的 PLC(&amp;N)：</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <translation>连接(&amp;O)</translation>
    </message>
    <message>
        <source>Searching the local network...</source>
        <translation>正在搜索局域网...</translation>
    </message>
    <message>
        <source>PLCs found on the local network: %1</source>
        <translation>在局域网中找到 %1 台 PLC</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>The PLC at %1, port %2, does not answer. Check its power and the network.</source>
        <translation>地址为 %1、端口为 %2 的 PLC 无应答。请检查其电源和网络。</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>UDP 端口</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLC&apos;s serial number. Type the 13 characters on its label.</source>
        <translation>“%1”不是 PLC 的序列号。请输入其标签上的 13 个字符。</translation>
    </message>
    <message>
        <source>Looking for the PLC %1... Escape stops the search.</source>
        <translation>正在查找 PLC %1... 按 Esc 停止搜索。</translation>
    </message>
    <message>
        <source>The PLC %1 was found neither on the local network nor through the lookup server.</source>
        <translation>在局域网中和通过查询服务器均未找到 PLC %1。</translation>
    </message>
    <message>
        <source>Choose a PLC in the list first.</source>
        <translation>请先在列表中选择一台 PLC。</translation>
    </message>
    <message>
        <source>No PLC was found on the local network. Check the cable and search again.</source>
        <translation>在局域网中未找到 PLC。请检查网线后重新搜索。</translation>
    </message>
    <message>
        <source>Connected to the PLC at %1, port %2.</source>
        <translation>已连接到 PLC，地址 %1，端口 %2。</translation>
    </message>
</context>
<context>
    <name>CDlgProPortSettingPageSerialPort</name>
    <message>
        <source>&amp;Port:</source>
        <translation>端口(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Baud rate:</source>
        <translation>波特率(&amp;B)：</translation>
    </message>
    <message>
        <source>Pa&amp;rity:</source>
        <translation>校验(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Data bits:</source>
        <translation>数据位(&amp;D)：</translation>
    </message>
    <message>
        <source>St&amp;op bits:</source>
        <translation>停止位(&amp;O)：</translation>
    </message>
    <message>
        <source>The search finds the PLC&apos;s settings by itself. To change them, choose others with a rate above 4,800 baud and write them to the PLC.</source>
        <translation>搜索时会自动识别 PLC 的通信参数。如需修改，请选择新的参数（波特率须高于 4800）并写入 PLC。</translation>
    </message>
    <message>
        <source>&amp;Write to PLC</source>
        <translation>写入 PLC(&amp;W)</translation>
    </message>
    <message>
        <source>This computer has no serial port. Plug the cable in and open this window again.</source>
        <translation>本机没有串口。请插好电缆，然后重新打开此窗口。</translation>
    </message>
    <message>
        <source>Choose a serial port first.</source>
        <translation>请先选择串口。</translation>
    </message>
    <message>
        <source>COM%1 cannot be opened, so nothing was written.</source>
        <translation>无法打开 COM%1，未写入任何设置。</translation>
    </message>
    <message>
        <source>Searching for a PLC on COM%1... Ctrl+B stops the search.</source>
        <translation>正在 COM%1 上搜索 PLC... 按 Ctrl+B 停止搜索。</translation>
    </message>
    <message>
        <source>Connected to the PLC on COM%1.</source>
        <translation>已通过 COM%1 连接到 PLC。</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>搜索已停止。</translation>
    </message>
    <message>
        <source>COM%1 cannot be opened. Another program may be using it.</source>
        <translation>无法打开 COM%1，它可能正被其他软件占用。</translation>
    </message>
    <message>
        <source>No PLC answers on COM%1. Check its power and the cable, or try another port.</source>
        <translation>COM%1 上没有 PLC 应答。请检查 PLC 的电源和电缆，或换一个端口。</translation>
    </message>
    <message>
        <source>The PLC did not take the settings. Search for it and try again.</source>
        <translation>PLC 未接受这些设置。请重新搜索后再试。</translation>
    </message>
    <message>
        <source>The PLC has taken the settings.</source>
        <translation>设置已写入 PLC。</translation>
    </message>
    <message>
        <source>Search for the PLC on COM%1.</source>
        <translation>请先在 COM%1 上搜索 PLC。</translation>
    </message>
    <message>
        <source>The settings had gone out when the wait was cancelled, and the PLC may have taken them. Search for it.</source>
        <translation>取消等待时设置已经发出，PLC 可能已经采用。请重新搜索 PLC。</translation>
    </message>
</context>
<context>
    <name>CDlgProgProperty</name>
    <message>
        <source>Pro&amp;tect with a password</source>
        <translation>用密码保护(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>作者(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>说明(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Repeat password:</source>
        <translation>确认密码(&amp;R)：</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>选择(&amp;H)...</translation>
    </message>
    <message>
        <source>Interrupt:</source>
        <translation>中断：</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &quot; * , . / : &lt; &gt; ? \ |</source>
        <translation>名称不能包含下列字符：&quot; * , . / : &lt; &gt; ? \ |</translation>
    </message>
    <message>
        <source>Enter a name for the program.</source>
        <translation>请输入程序名称。</translation>
    </message>
    <message>
        <source>Another program is already named %1. Choose another name.</source>
        <translation>已有名为 %1 的程序。请换一个名称。</translation>
    </message>
    <message>
        <source>Enter a password, or switch the protection off.</source>
        <translation>请输入密码，或取消密码保护。</translation>
    </message>
    <message>
        <source>A password can hold only English letters, digits, spaces and punctuation.</source>
        <translation>密码只能包含英文字母、数字、空格和英文标点。</translation>
    </message>
    <message>
        <source>The two passwords differ. Enter the same one twice.</source>
        <translation>两次输入的密码不一致。请重新输入。</translation>
    </message>
    <message>
        <source>A subroutine&apos;s name must be one word, or it cannot be called. Use underscores in place of blanks.</source>
        <translation>子程序名中不能有空格，否则无法调用。请用下划线代替空格。</translation>
    </message>
</context>
<context>
    <name>CDlgProgress</name>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>POUINFO</source>
        <translation>程序信息 (POUINFO)</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>全局变量</translation>
    </message>
    <message>
        <source>System block</source>
        <translation>系统块</translation>
    </message>
    <message>
        <source>Data block</source>
        <translation>数据块</translation>
    </message>
    <message>
        <source>Download to PLC</source>
        <translation>下载到 PLC</translation>
    </message>
    <message>
        <source>Upload from PLC</source>
        <translation>从 PLC 上载</translation>
    </message>
    <message>
        <source>Whole download</source>
        <translation>下载总进度</translation>
    </message>
    <message>
        <source>Whole upload</source>
        <translation>上载总进度</translation>
    </message>
    <message>
        <source>The PLC is storing the program</source>
        <translation>PLC 正在保存程序</translation>
    </message>
    <message>
        <source>The download failed, and the PLC may hold only a part of the program. Check the connection and download again before you run the PLC.</source>
        <translation>下载失败，PLC 中的程序可能不完整。请检查连接，重新下载后再运行 PLC。</translation>
    </message>
    <message>
        <source>The upload failed. Check the connection and try again.</source>
        <translation>上载失败。请检查连接后重试。</translation>
    </message>
    <message>
        <source>The upload was cancelled. The project stays as it was.</source>
        <translation>上载已取消，工程保持原样。</translation>
    </message>
    <message>
        <source>The download was cancelled after the PLC had been told to store it. The PLC may hold the new program or its old one. Download again before you run the PLC.</source>
        <translation>下载在通知 PLC 保存之后被取消。PLC 中可能是新程序，也可能是原来的程序。运行 PLC 之前请重新下载。</translation>
    </message>
    <message>
        <source>The download was cancelled before anything was sent. The PLC holds the program it had.</source>
        <translation>下载在发送任何内容之前已取消。PLC 中仍是原来的程序。</translation>
    </message>
    <message>
        <source>The download was cancelled, and the PLC was not told to store what it received.</source>
        <translation>下载已取消，PLC 未被通知保存已收到的内容。</translation>
    </message>
    <message>
        <source>Received by the PLC: %1.</source>
        <translation>PLC 已收到：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Perhaps received in part: %1.</source>
        <translation>可能只收到一部分：%1。</translation>
    </message>
    <message>
        <source>Not sent: %1.</source>
        <translation>未发送：%1。</translation>
    </message>
    <message>
        <source>The PLC may hold its old program, the new one or a mix of both. Download again before you run the PLC.</source>
        <translation>PLC 中可能是原来的程序、新程序或两者的混合。运行 PLC 之前请重新下载。</translation>
    </message>
    <message>
        <source>Keep the PLC switched on and connected.
Press Ctrl+B to cancel.</source>
        <translation>请保持 PLC 通电并连接。
按 Ctrl+B 可取消。</translation>
    </message>
</context>
<context>
    <name>CDlgProjectSaveAs</name>
    <message>
        <source>Save Project As</source>
        <translation>工程另存为</translation>
    </message>
    <message>
        <source>Projects (*.qlpj);;All files (*)</source>
        <translation>工程 (*.qlpj);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The project %1 already exists. Replace it?</source>
        <translation>工程 %1 已存在。是否替换？</translation>
    </message>
</context>
<context>
    <name>CDlgQuery</name>
    <message>
        <source>OK to &amp;All</source>
        <translation>全部确定(&amp;A)</translation>
    </message>
</context>
<context>
    <name>CDlgRealTimeSet</name>
    <message>
        <source>PLC Clock</source>
        <translation>PLC 时钟</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>年(&amp;Y)：</translation>
    </message>
    <message>
        <source>&amp;Month:</source>
        <translation>月(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>日(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Hour:</source>
        <translation>时(&amp;H)：</translation>
    </message>
    <message>
        <source>M&amp;inute:</source>
        <translation>分(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Second:</source>
        <translation>秒(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Write to PLC</source>
        <translation>写入 PLC(&amp;W)</translation>
    </message>
    <message>
        <source>Take the &amp;PC&apos;s Time</source>
        <translation>使用电脑时间(&amp;P)</translation>
    </message>
    <message>
        <source>Every field of the date and time needs a whole number.</source>
        <translation>日期和时间的每一项都必须是整数。</translation>
    </message>
    <message>
        <source>The year must lie between 2000 and 2099.</source>
        <translation>年份必须在 2000 至 2099 之间。</translation>
    </message>
    <message>
        <source>The month must lie between 1 and 12.</source>
        <translation>月份必须在 1 至 12 之间。</translation>
    </message>
    <message>
        <source>In February %2 the day must lie between 1 and %1.</source>
        <translation>%2 年 2 月的日期必须在 1 至 %1 之间。</translation>
    </message>
    <message>
        <source>In month %2 the day must lie between 1 and %1.</source>
        <translation>%2 月的日期必须在 1 至 %1 之间。</translation>
    </message>
    <message>
        <source>The hour must lie between 0 and 23.</source>
        <translation>小时必须在 0 至 23 之间。</translation>
    </message>
    <message>
        <source>The minute must lie between 0 and 59.</source>
        <translation>分钟必须在 0 至 59 之间。</translation>
    </message>
    <message>
        <source>The second must lie between 0 and 59.</source>
        <translation>秒必须在 0 至 59 之间。</translation>
    </message>
    <message>
        <source>Setting the PLC&apos;s clock</source>
        <translation>设置 PLC 时钟</translation>
    </message>
</context>
<context>
    <name>CDlgRectangle</name>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
</context>
<context>
    <name>CDlgSFCInput</name>
    <message>
        <source>New Element</source>
        <translation>新建元件</translation>
    </message>
    <message>
        <source>Element Properties</source>
        <translation>元件属性</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>步(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Jump to &amp;step:</source>
        <translation>跳转到步(&amp;S)：</translation>
    </message>
    <message>
        <source>Reset &amp;step:</source>
        <translation>复位步(&amp;S)：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no step. Enter S and a number, or the symbol of a step.</source>
        <translation>“%1”不是步。请输入 S 加编号，或某一步的符号。</translation>
    </message>
    <message>
        <source>The chart already has a step %1. Choose another number.</source>
        <translation>功能图中已有步 %1。请换一个编号。</translation>
    </message>
    <message>
        <source>%1 is out of range. This kind of step is one of S%2 to S%3.</source>
        <translation>%1 超出范围。此类步的范围是 S%2 至 S%3。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbol or the address of an element. Choose another name.</source>
        <translation>“%1”是符号或元件地址。请换一个名称。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no valid name. Use letters, digits and underscores.</source>
        <translation>“%1”不是有效的名称。请使用字母、数字和下划线。</translation>
    </message>
    <message>
        <source>The chart already has a block &quot;%1&quot;. Choose another name.</source>
        <translation>功能图中已有名为“%1”的块。请换一个名称。</translation>
    </message>
</context>
<context>
    <name>CDlgSFCTrans</name>
    <message>
        <source>Transition Properties</source>
        <translation>转移条件属性</translation>
    </message>
</context>
<context>
    <name>CDlgSetPassCode</name>
    <message>
        <source>C&amp;urrent password:</source>
        <translation>当前密码(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>新密码(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Repeat new password:</source>
        <translation>确认新密码(&amp;R)：</translation>
    </message>
    <message>
        <source>Up to %1 letters, digits or spaces.
An empty new password removes the protection.</source>
        <translation>最多 %1 个字母、数字或空格。
新密码留空即取消保护。</translation>
    </message>
    <message>
        <source>Change Upload Password</source>
        <translation>修改上载密码</translation>
    </message>
    <message>
        <source>Set Upload Password</source>
        <translation>设置上载密码</translation>
    </message>
    <message>
        <source>Change Monitor Password</source>
        <translation>修改监控密码</translation>
    </message>
    <message>
        <source>Set Monitor Password</source>
        <translation>设置监控密码</translation>
    </message>
    <message>
        <source>Change Project Password</source>
        <translation>修改工程密码</translation>
    </message>
    <message>
        <source>Set Project Password</source>
        <translation>设置工程密码</translation>
    </message>
    <message>
        <source>Change Protection Password</source>
        <translation>修改保护密码</translation>
    </message>
    <message>
        <source>Set Protection Password</source>
        <translation>设置保护密码</translation>
    </message>
    <message>
        <source>Change Download Password</source>
        <translation>修改下载密码</translation>
    </message>
    <message>
        <source>Set Download Password</source>
        <translation>设置下载密码</translation>
    </message>
    <message>
        <source>The password does not match the current one. Type it again.</source>
        <translation>当前密码不正确。请重新输入。</translation>
    </message>
    <message>
        <source>The new password is empty. Go on without one?</source>
        <translation>新密码为空。是否不设密码并继续？</translation>
    </message>
    <message>
        <source>This password can have at most %1 characters.</source>
        <translation>此密码最多 %1 个字符。</translation>
    </message>
    <message>
        <source>A password can hold only the letters A to Z and a to z, digits and spaces.</source>
        <translation>密码只能包含字母 A 至 Z、a 至 z、数字和空格。</translation>
    </message>
    <message>
        <source>The repeated password does not match the new one. Type it again.</source>
        <translation>确认密码与新密码不一致。请重新输入。</translation>
    </message>
</context>
<context>
    <name>CDlgSimpleIns</name>
    <message>
        <source>Index &amp;Z</source>
        <translation>变址 &amp;Z</translation>
    </message>
    <message>
        <source>&amp;Element:</source>
        <translation>元件(&amp;E)：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>Co&amp;mment:</source>
        <translation>注释(&amp;M)：</translation>
    </message>
</context>
<context>
    <name>CDlgStaticImage</name>
    <message>
        <source>Static Image</source>
        <translation>静态图像</translation>
    </message>
</context>
<context>
    <name>CDlgStaticImageGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>&amp;Size the object to the picture</source>
        <translation>使对象与图片同样大小(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>选择(&amp;C)...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>图像：</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>状态(&amp;T)：</translation>
    </message>
    <message>
        <source>Width (pixels):</source>
        <translation>宽度（像素）：</translation>
    </message>
    <message>
        <source>Height (pixels):</source>
        <translation>高度（像素）：</translation>
    </message>
    <message>
        <source>Picture data:</source>
        <translation>图片数据：</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>状态 %1</translation>
    </message>
</context>
<context>
    <name>CDlgStaticText</name>
    <message>
        <source>Static Text</source>
        <translation>静态文本</translation>
    </message>
</context>
<context>
    <name>CDlgStaticTextGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>文本(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Blinking:</source>
        <translation>闪烁(&amp;B)：</translation>
    </message>
    <message>
        <source>Enter the text to show.</source>
        <translation>请输入要显示的文本。</translation>
    </message>
</context>
<context>
    <name>CDlgSubroutinePage</name>
    <message>
        <source>Write comments for the registers into the global variable table</source>
        <translation>在全局变量表中为各寄存器写入注释</translation>
    </message>
    <message>
        <source>The wizard adds the subroutine to the project and opens it. Call it from a program with CALL and its name.</source>
        <translation>向导把子程序加入工程并打开它。在程序中用 CALL 加子程序名调用它。</translation>
    </message>
    <message>
        <source>Name of the subroutine:</source>
        <translation>子程序名称：</translation>
    </message>
</context>
<context>
    <name>CDlgTPIDGuide</name>
    <message>
        <source>Temperature PID Wizard</source>
        <translation>温度 PID 向导</translation>
    </message>
    <message>
        <source>Operands</source>
        <translation>操作数</translation>
    </message>
    <message>
        <source>Action and tuning</source>
        <translation>动作和整定</translation>
    </message>
    <message>
        <source>Dead band, offset and heater output</source>
        <translation>死区、偏移和加热输出</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>限值</translation>
    </message>
    <message>
        <source>Leave the temperature PID wizard? No subroutine will be written.</source>
        <translation>退出温度 PID 向导吗？将不写入任何子程序。</translation>
    </message>
    <message>
        <source>The parameters take D%1 to D%2 and the output D%3 to D%4. The set value and these two areas must each have registers of their own.</source>
        <translation>参数占用 D%1 至 D%2，输出占用 D%3 至 D%4。设定值和这两个区域必须各自使用不同的寄存器。</translation>
    </message>
    <message>
        <source>The 44 parameter registers must end within the model&apos;s D registers: the first can be at most D%1.</source>
        <translation>44 个参数寄存器必须位于本型号的 D 寄存器范围内：第一个最大为 D%1。</translation>
    </message>
    <message>
        <source>The temperature word must lie between %1 and %2.</source>
        <translation>温度字的编号必须在 %1 至 %2 之间。</translation>
    </message>
    <message>
        <source>The module number must lie between %1 and %2.</source>
        <translation>模块号必须在 %1 至 %2 之间。</translation>
    </message>
    <message>
        <source>The set value&apos;s register can be at most D%1.</source>
        <translation>设定值的寄存器最大为 D%1。</translation>
    </message>
    <message>
        <source>The set value must lie between -32768 and 32767.</source>
        <translation>设定值必须在 -32768 至 32767 之间。</translation>
    </message>
    <message>
        <source>The sampling time must lie between 1 and 100 (x100 ms).</source>
        <translation>采样时间必须在 1 至 100（x100 ms）之间。</translation>
    </message>
    <message>
        <source>The proportional band must lie between 1 and 1000 (x0.1 °C).</source>
        <translation>比例带必须在 1 至 1000（x0.1 °C）之间。</translation>
    </message>
    <message>
        <source>The integral time must lie between 0 and 3600 s.</source>
        <translation>积分时间必须在 0 至 3600 s 之间。</translation>
    </message>
    <message>
        <source>The derivative time must lie between 0 and 3600 s.</source>
        <translation>微分时间必须在 0 至 3600 s 之间。</translation>
    </message>
    <message>
        <source>The dead band must lie between 0 and 32767 (x0.1 °C).</source>
        <translation>死区必须在 0 至 32767（x0.1 °C）之间。</translation>
    </message>
    <message>
        <source>The offset must lie between -32768 and 32767 (x0.1 °C).</source>
        <translation>偏移必须在 -32768 至 32767（x0.1 °C）之间。</translation>
    </message>
    <message>
        <source>A limit must lie between -32768 and 32767.</source>
        <translation>限值必须在 -32768 至 32767 之间。</translation>
    </message>
    <message>
        <source>The output&apos;s lower limit must lie below its upper limit.</source>
        <translation>输出下限必须小于输出上限。</translation>
    </message>
    <message>
        <source>The alarm band&apos;s lower edge must lie below its upper edge.</source>
        <translation>报警带的下沿必须低于上沿。</translation>
    </message>
    <message>
        <source>// Temperature PID loop, written by the temperature-PID wizard</source>
        <translation>// 温度 PID 回路，由温度 PID 向导生成</translation>
    </message>
    <message>
        <source>Set temperature (x0.1 °C)</source>
        <translation>设定温度(x0.1°C)</translation>
    </message>
    <message>
        <source>Sampling time (x100 ms)</source>
        <translation>采样时间(x100ms)</translation>
    </message>
    <message>
        <source>Control word</source>
        <translation>控制字</translation>
    </message>
    <message>
        <source>TPID: direct action</source>
        <translation>TPID：正动作</translation>
    </message>
    <message>
        <source>TPID: dead band on</source>
        <translation>TPID：使用死区</translation>
    </message>
    <message>
        <source>TPID: offset on</source>
        <translation>TPID：使用偏移</translation>
    </message>
    <message>
        <source>TPID: output limits on</source>
        <translation>TPID：输出限幅</translation>
    </message>
    <message>
        <source>TPID: alarm band on</source>
        <translation>TPID：使用报警带</translation>
    </message>
    <message>
        <source>TPID: drives output Y</source>
        <translation>TPID：驱动输出 Y</translation>
    </message>
    <message>
        <source>TPID: tune P band</source>
        <translation>TPID：整定比例带</translation>
    </message>
    <message>
        <source>TPID: tune I time</source>
        <translation>TPID：整定积分时间</translation>
    </message>
    <message>
        <source>TPID: tune D time</source>
        <translation>TPID：整定微分时间</translation>
    </message>
    <message>
        <source>Proportional band (x0.1 °C)</source>
        <translation>比例带(x0.1°C)</translation>
    </message>
    <message>
        <source>Integral time (s)</source>
        <translation>积分时间(s)</translation>
    </message>
    <message>
        <source>Derivative time (s)</source>
        <translation>微分时间(s)</translation>
    </message>
    <message>
        <source>Dead band (x0.1 °C)</source>
        <translation>死区(x0.1°C)</translation>
    </message>
    <message>
        <source>Output: upper limit</source>
        <translation>输出上限</translation>
    </message>
    <message>
        <source>Output: lower limit</source>
        <translation>输出下限</translation>
    </message>
    <message>
        <source>Alarm band: upper edge</source>
        <translation>报警带上沿</translation>
    </message>
    <message>
        <source>Alarm band: lower edge</source>
        <translation>报警带下沿</translation>
    </message>
    <message>
        <source>Offset (x0.1 °C)</source>
        <translation>偏移(x0.1°C)</translation>
    </message>
    <message>
        <source>Output Y number</source>
        <translation>输出 Y 编号</translation>
    </message>
    <message>
        <source>Output value (%)</source>
        <translation>输出值(%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Tuning state</source>
        <translation>整定状态</translation>
    </message>
    <message>
        <source>Tuned P band</source>
        <translation>整定所得比例带</translation>
    </message>
    <message>
        <source>Tuned I time</source>
        <translation>整定所得积分时间</translation>
    </message>
    <message>
        <source>Tuned D time</source>
        <translation>整定所得微分时间</translation>
    </message>
    <message>
        <source>Status flags</source>
        <translation>状态标志</translation>
    </message>
    <message>
        <source>TPID: tuning</source>
        <translation>TPID：正在整定</translation>
    </message>
    <message>
        <source>TPID: tuning done</source>
        <translation>TPID：整定完成</translation>
    </message>
    <message>
        <source>TPID: tuning failed</source>
        <translation>TPID：整定失败</translation>
    </message>
    <message>
        <source>TPID: sensor fault</source>
        <translation>TPID：传感器故障</translation>
    </message>
    <message>
        <source>TPID: output at limit</source>
        <translation>TPID：输出达限值</translation>
    </message>
    <message>
        <source>Temperature PID control</source>
        <translation>温度 PID 控制</translation>
    </message>
    <message>
        <source>x 0.1 °C</source>
        <translation>x 0.1 °C</translation>
    </message>
    <message>
        <source>The subroutine runs the TPID instruction on every call, on the temperature that a module measures. Choose the registers that it works on and the values that it moves into them.</source>
        <translation>子程序每次被调用时，对模块测得的温度执行 TPID 指令。请选择它使用的寄存器以及送入这些寄存器的值。</translation>
    </message>
    <message>
        <source>Register of the set temperature: D</source>
        <translation>设定温度的寄存器：D</translation>
    </message>
    <message>
        <source>Set temperature</source>
        <translation>设定温度</translation>
    </message>
    <message>
        <source>Module of the temperature word</source>
        <translation>温度字的模块号</translation>
    </message>
    <message>
        <source>0 to 7: the 0 of U0.10</source>
        <translation>0 至 7：即 U0.10 中的 0</translation>
    </message>
    <message>
        <source>Number of the temperature word</source>
        <translation>温度字的字号</translation>
    </message>
    <message>
        <source>the 10 of U0.10</source>
        <translation>即 U0.10 中的 10</translation>
    </message>
    <message>
        <source>First parameter register: D</source>
        <translation>第一个参数寄存器：D</translation>
    </message>
    <message>
        <source>44 registers</source>
        <translation>共 44 个寄存器</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>采样时间</translation>
    </message>
    <message>
        <source>x 100 ms</source>
        <translation>x 100 ms</translation>
    </message>
    <message>
        <source>First output register: D</source>
        <translation>第一个输出寄存器：D</translation>
    </message>
    <message>
        <source>7 registers</source>
        <translation>共 7 个寄存器</translation>
    </message>
    <message>
        <source>Clear a box to let the PLC find that value by self-tuning.</source>
        <translation>取消勾选某项，则由 PLC 自整定求出该值。</translation>
    </message>
    <message>
        <source>Reverse action: the output rises while the temperature is below the set value (heating)</source>
        <translation>反动作：温度低于设定值时输出增大（加热）</translation>
    </message>
    <message>
        <source>Direct action: the output rises while the temperature is above the set value (cooling)</source>
        <translation>正动作：温度高于设定值时输出增大（冷却）</translation>
    </message>
    <message>
        <source>Proportional band</source>
        <translation>比例带</translation>
    </message>
    <message>
        <source>Integral time</source>
        <translation>积分时间</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Derivative time</source>
        <translation>微分时间</translation>
    </message>
    <message>
        <source>Check what the loop should use. Unchecked values are left as the PLC has them.</source>
        <translation>勾选回路要使用的项目。未勾选的值保持 PLC 中原有的值。</translation>
    </message>
    <message>
        <source>Dead band</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>Offset of the measurement</source>
        <translation>测量值偏移</translation>
    </message>
    <message>
        <source>Heater output Y</source>
        <translation>加热输出 Y</translation>
    </message>
    <message>
        <source>the number of the Y, as Y17 is 17</source>
        <translation>Y 的编号，如 Y17 为 17</translation>
    </message>
    <message>
        <source>Check the limits that the loop should use. In each pair the second value must lie below the first.</source>
        <translation>勾选回路要使用的限值。每一对中第二个值必须小于第一个值。</translation>
    </message>
    <message>
        <source>Limit the output</source>
        <translation>限制输出</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Lower limit</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Alarm band around the set value</source>
        <translation>设定值附近的报警带</translation>
    </message>
    <message>
        <source>Upper edge</source>
        <translation>上沿</translation>
    </message>
    <message>
        <source>Lower edge</source>
        <translation>下沿</translation>
    </message>
</context>
<context>
    <name>CDlgTabSheet</name>
    <message>
        <source>%1 (%2) Properties</source>
        <translation>%1（%2）属性</translation>
    </message>
</context>
<context>
    <name>CDlgToggleSwitch</name>
    <message>
        <source>Toggle Switch</source>
        <translation>切换开关</translation>
    </message>
</context>
<context>
    <name>CDlgToggleSwitchGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>&amp;Invert the signal: show the on picture while the bit is off</source>
        <translation>信号取反(&amp;I)：位为 OFF 时显示 ON 图片</translation>
    </message>
    <message>
        <source>Write when the button is &amp;let go</source>
        <translation>松开按钮时写入(&amp;L)</translation>
    </message>
    <message>
        <source>Set ON</source>
        <translation>置 ON</translation>
    </message>
    <message>
        <source>Set OFF</source>
        <translation>置 OFF</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>描述(&amp;D)：</translation>
    </message>
    <message>
        <source>Bit to &amp;read:</source>
        <translation>读取位(&amp;R)：</translation>
    </message>
    <message>
        <source>Bit to &amp;write:</source>
        <translation>写入位(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Action:</source>
        <translation>动作(&amp;A)：</translation>
    </message>
</context>
<context>
    <name>CDlgTranslate</name>
    <message>
        <source>Translate</source>
        <translation>平移</translation>
    </message>
</context>
<context>
    <name>CDlgTranslateGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>&amp;Element:</source>
        <translation>元件(&amp;E)：</translation>
    </message>
    <message>
        <source>Value at the &amp;end of the path:</source>
        <translation>路径终点对应的值(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Time of one pass:</source>
        <translation>单程时间(&amp;T)：</translation>
    </message>
    <message>
        <source>At the end of the &amp;path:</source>
        <translation>到达路径终点时(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Passes:</source>
        <translation>次数(&amp;P)：</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>By the value of an element</source>
        <translation>按元件的值</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>从头开始</translation>
    </message>
    <message>
        <source>Come back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Without end</source>
        <translation>无限</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>描述(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Object to move:</source>
        <translation>移动的对象(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Along:</source>
        <translation>沿着(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Moves:</source>
        <translation>移动方式(&amp;M)：</translation>
    </message>
    <message>
        <source>Choose the object that the translate moves.</source>
        <translation>请选择平移对象要移动的对象。</translation>
    </message>
    <message>
        <source>Choose the line or polygon along which the translate moves its object. Draw one first where the panel has none.</source>
        <translation>请选择平移对象沿之移动的直线或多边形。面板上没有时请先画一个。</translation>
    </message>
    <message>
        <source>The value at the end of the path must be above 0, such as 1000.</source>
        <translation>路径终点对应的值必须大于 0，例如 1000。</translation>
    </message>
</context>
<context>
    <name>CDlgUpload</name>
    <message>
        <source>Checking the upload password</source>
        <translation>验证上载密码</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上载</translation>
    </message>
    <message>
        <source>Upload from PLC</source>
        <translation>从 PLC 上载</translation>
    </message>
    <message>
        <source>Parts to upload</source>
        <translation>上载内容</translation>
    </message>
    <message>
        <source>&amp;Program and global variables</source>
        <translation>程序和全局变量(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;System block</source>
        <translation>系统块(&amp;S)</translation>
    </message>
    <message>
        <source>Data &amp;block</source>
        <translation>数据块(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>上载(&amp;U)</translation>
    </message>
</context>
<context>
    <name>CDlgVerify</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>This cannot be undone. To go on, type the code shown here.</source>
        <translation>此操作无法撤销。如要继续，请输入下面的验证码。</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>验证码：</translation>
    </message>
    <message>
        <source>&amp;Type the code:</source>
        <translation>输入验证码(&amp;T)：</translation>
    </message>
    <message>
        <source>The typed code is not the one shown. Type it again, or cancel.</source>
        <translation>输入的验证码不正确。请重新输入或取消。</translation>
    </message>
</context>
<context>
    <name>CDlgVisualPanel</name>
    <message>
        <source>Panel Properties</source>
        <translation>画面属性</translation>
    </message>
</context>
<context>
    <name>CDlgVisualPanelGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Objects that the frame &amp;touches</source>
        <translation>与框相交的对象(&amp;T)</translation>
    </message>
    <message>
        <source>Objects wholly &amp;inside the frame</source>
        <translation>完全在框内的对象(&amp;I)</translation>
    </message>
    <message>
        <source>%1 to %2 pixels</source>
        <translation>%1 至 %2 像素</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>背景(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Work space:</source>
        <translation>工作区(&amp;W)：</translation>
    </message>
    <message>
        <source>Selection &amp;frame:</source>
        <translation>选择框(&amp;F)：</translation>
    </message>
    <message>
        <source>Object captions</source>
        <translation>对象标注</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>Selecting with a frame takes</source>
        <translation>框选时选中</translation>
    </message>
    <message>
        <source>Panel size</source>
        <translation>画面尺寸</translation>
    </message>
    <message>
        <source>W&amp;idth (pixels):</source>
        <translation>宽度（像素）(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Height (pixels):</source>
        <translation>高度（像素）(&amp;H)：</translation>
    </message>
    <message>
        <source>The panel&apos;s width must be %1 to %2 pixels.</source>
        <translation>画面宽度必须在 %1 至 %2 像素之间。</translation>
    </message>
    <message>
        <source>The panel&apos;s height must be %1 to %2 pixels.</source>
        <translation>画面高度必须在 %1 至 %2 像素之间。</translation>
    </message>
</context>
<context>
    <name>CDlgVisualPanelGrid</name>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Show the &amp;grid</source>
        <translation>显示网格(&amp;G)</translation>
    </message>
    <message>
        <source>As &amp;points</source>
        <translation>点(&amp;P)</translation>
    </message>
    <message>
        <source>As &amp;lines</source>
        <translation>线(&amp;L)</translation>
    </message>
    <message>
        <source>Grid &amp;colour:</source>
        <translation>网格颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Snap objects to the grid</source>
        <translation>对象对齐到网格(&amp;S)</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Snaps to multiples of (pixels):</source>
        <translation>对齐到以下数值的倍数（像素）：</translation>
    </message>
    <message>
        <source>Grid point size (pixels):</source>
        <translation>网格点大小（像素）：</translation>
    </message>
</context>
<context>
    <name>CDlgVisualPanelObject</name>
    <message>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Show object &amp;names</source>
        <translation>显示对象名称(&amp;N)</translation>
    </message>
    <message>
        <source>Show &amp;layer numbers</source>
        <translation>显示层号(&amp;L)</translation>
    </message>
    <message>
        <source>Show object &amp;frames</source>
        <translation>显示对象边框(&amp;F)</translation>
    </message>
    <message>
        <source>Frame &amp;colour:</source>
        <translation>边框颜色(&amp;C)：</translation>
    </message>
</context>
<context>
    <name>CDlgVisualPanelWriteElementValue</name>
    <message>
        <source>New value of %1 (%2), in PLC units:</source>
        <translation>%1 (%2) 的新值，以 PLC 单位表示：</translation>
    </message>
    <message>
        <source>&amp;Force the element to this value</source>
        <translation>强制元件为此值(&amp;F)</translation>
    </message>
    <message>
        <source>Enter the value to write.</source>
        <translation>请输入要写入的值。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value of the type %2. Enter a number that fits %2.</source>
        <translation>“%1”不是 %2 类型的值。请输入适合 %2 的数字。</translation>
    </message>
    <message>
        <source>%1 cannot be forced.</source>
        <translation>%1 不能被强制。</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 不能被写入。</translation>
    </message>
</context>
<context>
    <name>CDlgWordLamp</name>
    <message>
        <source>Word Lamp</source>
        <translation>字指示灯</translation>
    </message>
</context>
<context>
    <name>CDlgWordLampGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Value &amp;offset:</source>
        <translation>数值偏移(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Element:</source>
        <translation>元件(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Frame interval:</source>
        <translation>帧间隔(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Show nothing where the image lacks the picture of a state</source>
        <translation>图像缺少某状态的图片时不显示(&amp;S)</translation>
    </message>
    <message>
        <source>By the value</source>
        <translation>按数值</translation>
    </message>
    <message>
        <source>By the lowest set bit</source>
        <translation>按最低置位位</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Subtracted from the value before it selects a state</source>
        <translation>选择状态前从数值中减去</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>描述(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>模式(&amp;M)：</translation>
    </message>
    <message>
        <source>Number of &amp;states:</source>
        <translation>状态数(&amp;S)：</translation>
    </message>
</context>
<context>
    <name>CElemClassTabs</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>CElemUseRefTblView</name>
    <message>
        <source>Element</source>
        <translation>元件</translation>
    </message>
    <message>
        <source>2/1 means: named twice as an operand, and taken up once without being named, as the second word of a 32-bit value is.</source>
        <translation>2/1 表示：作为操作数直接使用 2 次，间接占用 1 次（例如作为 32 位数据的第二个字）。</translation>
    </message>
</context>
<context>
    <name>CEntryDialog</name>
    <message>
        <source>The instruction is not complete. Choose it and fill in each of its operands.</source>
        <translation>指令不完整。请选择指令并填写每个操作数。</translation>
    </message>
</context>
<context>
    <name>CExternalTools</name>
    <message>
        <source>No calculator is installed on this computer.</source>
        <translation>本机未安装计算器。</translation>
    </message>
    <message>
        <source>The program FieldProbe is missing from %1.</source>
        <translation>%1 中缺少 FieldProbe 程序。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>无法启动 %1。</translation>
    </message>
    <message>
        <source>No on-screen keyboard is installed on this computer.</source>
        <translation>本机未安装屏幕键盘。</translation>
    </message>
</context>
<context>
    <name>CFileData</name>
    <message>
        <source>The data holds a value that cannot be stored.</source>
        <translation>数据中含有无法保存的值。</translation>
    </message>
</context>
<context>
    <name>CFindPage</name>
    <message>
        <source>Find &amp;Up</source>
        <translation>向上查找(&amp;U)</translation>
    </message>
    <message>
        <source>Find &amp;Down</source>
        <translation>向下查找(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CFindReplaceDlg</name>
    <message>
        <source>Find and Replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
</context>
<context>
    <name>CFontStyleButton</name>
    <message>
        <source>&amp;Font...</source>
        <translation>字体(&amp;F)...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
</context>
<context>
    <name>CForceBudget</name>
    <message>
        <source>At most %1 bit elements can be forced at a time, and there is room for %2 more. Nothing was sent.</source>
        <translation>最多可同时强制 %1 个位元件，目前还能强制 %2 个。未发送任何数据。</translation>
    </message>
    <message>
        <source>At most %1 words can be forced at a time, and there is room for %2 more. Nothing was sent.</source>
        <translation>最多可同时强制 %1 个字，目前还能强制 %2 个。未发送任何数据。</translation>
    </message>
</context>
<context>
    <name>CFrameMenus</name>
    <message>
        <source>The sample %1 cannot be copied into %2, where it would be opened. Check that this folder can be written.</source>
        <translation>无法将示例 %1 复制到 %2（示例在那里打开）。请检查该文件夹是否可写。</translation>
    </message>
</context>
<context>
    <name>CFreedomSet</name>
    <message>
        <source>Free Protocol Settings</source>
        <translation>自由协议设置</translation>
    </message>
    <message>
        <source>Serial line</source>
        <translation>串行线路</translation>
    </message>
    <message>
        <source>Low byte of each register</source>
        <translation>每个寄存器的低字节</translation>
    </message>
    <message>
        <source>Both bytes of each register</source>
        <translation>每个寄存器的两个字节</translation>
    </message>
    <message>
        <source>&amp;Registers send:</source>
        <translation>寄存器发送(&amp;R)：</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Start &amp;character:</source>
        <translation>起始字符(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;End character:</source>
        <translation>结束字符(&amp;E)：</translation>
    </message>
    <message>
        <source>Fixed &amp;length (bytes):</source>
        <translation>固定长度(字节)(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Time-out between characters (ms):</source>
        <translation>字符间超时(ms)(&amp;T)：</translation>
    </message>
    <message>
        <source>Seven data bits need a parity bit. Choose even or odd parity, or eight data bits.</source>
        <translation>7 位数据位需要校验位。请选择偶校验或奇校验，或选择 8 位数据位。</translation>
    </message>
</context>
<context>
    <name>CGVTViewX</name>
    <message>
        <source>&quot;%1&quot; is no element of this PLC. This table is searched by address, such as X10 or D100.</source>
        <translation>“%1”不是此 PLC 的元件。此表按地址查找，例如 X10 或 D100。</translation>
    </message>
</context>
<context>
    <name>CGVTViewXPageInfo</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>读写属性</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>使用次数</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Another element has the name %1 too. Each name may stand for one element only.</source>
        <translation>另一个元件也叫 %1。每个名称只能代表一个元件。</translation>
    </message>
    <message>
        <source>%1 is an address, an instruction or a data type, so it cannot be a name.</source>
        <translation>%1 是地址、指令或数据类型，不能用作名称。</translation>
    </message>
    <message>
        <source>This name cannot be used.</source>
        <translation>不能使用此名称。</translation>
    </message>
    <message>
        <source>Another row has the address %1 too.</source>
        <translation>另一行的地址也是 %1。</translation>
    </message>
    <message>
        <source>%1 is no address of an element of this PLC.</source>
        <translation>%1 不是本 PLC 中元件的地址。</translation>
    </message>
    <message>
        <source>How often the program uses the element, as of the last compile: named as an operand / taken up without a name, as the second word of a 32-bit value is.</source>
        <translation>程序使用该元件的次数（以上次编译为准）：作为操作数直接使用的次数 / 未写明而被占用的次数（如 32 位数值的第二个字）。</translation>
    </message>
</context>
<context>
    <name>CGridFormView</name>
    <message>
        <source>The clipboard is not available. Try again.</source>
        <translation>剪贴板不可用。请重试。</translation>
    </message>
    <message>
        <source>The cells on the clipboard cannot be read. Copy them again.</source>
        <translation>无法读取剪贴板中的单元格。请重新复制。</translation>
    </message>
    <message>
        <source>No further &quot;%1&quot; was found.</source>
        <translation>未找到更多的“%1”。</translation>
    </message>
</context>
<context>
    <name>CHardwareService</name>
    <message>
        <source>The description of the series %1 cannot be read. The project keeps the series %2.</source>
        <translation>无法读取 %1 系列的描述文件。工程仍使用 %2 系列。</translation>
    </message>
    <message>
        <source>%1 cannot keep the project&apos;s retentive ranges, so they are now its defaults. Check them in the PLC settings.</source>
        <translation>%1 无法沿用工程的掉电保持范围，已改为该型号的默认值。请在 PLC 设置中核对。</translation>
    </message>
</context>
<context>
    <name>CHelpPages</name>
    <message>
        <source>Takes: %1</source>
        <translation>适用元件：%1</translation>
    </message>
    <message>
        <source>With an index register: %1</source>
        <translation>可带变址寄存器：%1</translation>
    </message>
    <message>
        <source>Data types: %1</source>
        <translation>数据类型：%1</translation>
    </message>
    <message>
        <source>Constants from %1 to %2</source>
        <translation>常数范围 %1 至 %2</translation>
    </message>
    <message>
        <source>Uses %1 consecutive values</source>
        <translation>占用 %1 个连续的数据</translation>
    </message>
    <message>
        <source>Other forms</source>
        <translation>其他形式</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>常数</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>字符串</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 帮助</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source>Instruction or topic</source>
        <translation>指令或主题</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
</context>
<context>
    <name>CILView</name>
    <message>
        <source>Find in Pro&amp;ject</source>
        <translation>在工程中查找(&amp;J)</translation>
    </message>
</context>
<context>
    <name>CImageLibraryEditor</name>
    <message>
        <source>Delete the library %1 and all its images? Panels that show them show nothing there.</source>
        <translation>要删除图库 %1 及其所有图片吗？显示这些图片的画面在相应位置将不再显示图片。</translation>
    </message>
    <message>
        <source>%1 is no image library that can be read: %2</source>
        <translation>%1 不是可读取的图库：%2</translation>
    </message>
    <message>
        <source>The project already has a library %1. Import this one as %2?</source>
        <translation>工程中已有图库 %1。要以 %2 的名称导入此图库吗？</translation>
    </message>
    <message>
        <source>The library was not imported, since its name is taken. Rename the project&apos;s library %1 first.</source>
        <translation>图库名称已被占用，未导入。请先重命名工程中的图库 %1。</translation>
    </message>
    <message>
        <source>The library could not be exported to %1: %2
Choose another folder or name.</source>
        <translation>无法把图库导出到 %1：%2
请选择其他文件夹或名称。</translation>
    </message>
    <message>
        <source>Delete the selected images?</source>
        <translation>要删除选中的图片吗？</translation>
    </message>
</context>
<context>
    <name>CImageStream</name>
    <message>
        <source>The description of the PLC series is not loaded.</source>
        <translation>尚未加载 PLC 系列的描述文件。</translation>
    </message>
    <message>
        <source>A channel of %1 has the unknown operation %2.</source>
        <translation>%1 的某个通道使用了未知的操作 %2。</translation>
    </message>
    <message>
        <source>%1 has %2 weighing channels, but the PLC takes at most %3.</source>
        <translation>%1 有 %2 个称重通道，但 PLC 最多支持 %3 个。</translation>
    </message>
    <message>
        <source>A channel mode of %1</source>
        <translation>%1 的某个通道模式</translation>
    </message>
    <message>
        <source>The number of setting words of the board and its link stations</source>
        <translation>扩展板及其链接站的设置字数</translation>
    </message>
    <message>
        <source>a board of kind %1</source>
        <translation>类型为 %1 的扩展板</translation>
    </message>
    <message>
        <source>The channel settings of %1 are incomplete. Remove the module and add it again.</source>
        <translation>%1 的通道设置不完整。请移除该模块后重新添加。</translation>
    </message>
    <message>
        <source>A setting of channel %1 of %2</source>
        <translation>%2 通道 %1 的某项设置</translation>
    </message>
    <message>
        <source>The control loop settings of %1 are incomplete.</source>
        <translation>%1 的控制回路设置不完整。</translation>
    </message>
    <message>
        <source>an Ethernet board</source>
        <translation>以太网扩展板</translation>
    </message>
    <message>
        <source>%1 is %2, but the PLC takes only 0 to %3.</source>
        <translation>%1为 %2，但 PLC 只接受 0 至 %3。</translation>
    </message>
    <message>
        <source>The hardware configuration is incomplete.</source>
        <translation>硬件配置不完整。</translation>
    </message>
    <message>
        <source>I/O modules</source>
        <translation>I/O 模块</translation>
    </message>
    <message>
        <source>%1 holds a character that the PLC cannot store. Choose another.</source>
        <translation>%1含有 PLC 无法保存的字符。请更换。</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 bytes that the PLC can store. Choose a shorter one.</source>
        <translation>%1超过了 PLC 能保存的 %2 字节。请缩短。</translation>
    </message>
    <message>
        <source>The upload password</source>
        <translation>上载密码</translation>
    </message>
    <message>
        <source>The download password</source>
        <translation>下载密码</translation>
    </message>
    <message>
        <source>The monitoring password</source>
        <translation>监控密码</translation>
    </message>
    <message>
        <source>The hardware configuration has no main module.</source>
        <translation>硬件配置中没有主模块。</translation>
    </message>
    <message>
        <source>The number of %1</source>
        <translation>%1的数量</translation>
    </message>
    <message>
        <source>The number of setting words of the %1</source>
        <translation>%1的设置字数</translation>
    </message>
    <message>
        <source>The hardware configuration holds %1, which this PLC series does not know.</source>
        <translation>硬件配置中含有此 PLC 系列不支持的内容：%1。</translation>
    </message>
    <message>
        <source>the module 16#%1</source>
        <translation>模块 16#%1</translation>
    </message>
    <message>
        <source>The offset of a link station&apos;s register range</source>
        <translation>链接站寄存器区的偏移量</translation>
    </message>
    <message>
        <source>The length of a link station&apos;s register range</source>
        <translation>链接站寄存器区的长度</translation>
    </message>
    <message>
        <source>The PLC&apos;s own station in a link network</source>
        <translation>PLC 在链接网络中的本站站号</translation>
    </message>
    <message>
        <source>The number of stations in a link network</source>
        <translation>链接网络中的站数</translation>
    </message>
    <message>
        <source>special modules</source>
        <translation>特殊模块</translation>
    </message>
    <message>
        <source>The input filter of %1 has the index %2, which the PLC cannot store. Choose one of the offered filter times.</source>
        <translation>%1 的输入滤波序号为 %2，PLC 无法保存。请选择所提供的某个滤波时间。</translation>
    </message>
    <message>
        <source>The RS232 port of the CAN and RS232 board</source>
        <translation>CAN 与 RS232 扩展板的 RS232 口</translation>
    </message>
    <message>
        <source>The RS485 board</source>
        <translation>RS485 扩展板</translation>
    </message>
    <message>
        <source>The RS232 board</source>
        <translation>RS232 扩展板</translation>
    </message>
    <message>
        <source>%1 has a baud rate that the PLC does not offer. Choose one of the offered rates.</source>
        <translation>%1 的波特率不是 PLC 所提供的。请选择所提供的某个波特率。</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>端口 2</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>端口 1</translation>
    </message>
</context>
<context>
    <name>CLDDlgLDComment</name>
    <message>
        <source>Comment Line</source>
        <translation>注释行</translation>
    </message>
    <message>
        <source>Co&amp;mment:</source>
        <translation>注释(&amp;M)：</translation>
    </message>
    <message>
        <source>Type the text of the comment.</source>
        <translation>请输入注释内容。</translation>
    </message>
</context>
<context>
    <name>CLDDoc</name>
    <message>
        <source>This instruction is not used in ladders. Draw the branch with lines instead.</source>
        <translation>梯形图中不使用此指令。请用连线画出分支。</translation>
    </message>
    <message>
        <source>The instruction would reach past the last column. Enter it further to the left.</source>
        <translation>指令会超出最后一列。请在更靠左的位置输入。</translation>
    </message>
    <message>
        <source>Nothing can be placed to the right of an output.</source>
        <translation>输出的右侧不能再放置任何内容。</translation>
    </message>
    <message>
        <source>An output must be the last element of its row. Delete the elements and lines to its right first.</source>
        <translation>输出必须是所在行的最后一个元件。请先删除其右侧的元件和连线。</translation>
    </message>
    <message>
        <source>There is no room to insert here: an element would be pushed past the last column.</source>
        <translation>此处没有插入的空间：会有元件被挤出最后一列。</translation>
    </message>
    <message>
        <source>This ladder has a TRANS already, and can have only one.</source>
        <translation>此梯形图中已有 TRANS 指令，且只能有一条。</translation>
    </message>
    <message>
        <source>The vertical line would end inside an element of the row below.</source>
        <translation>竖线的终点会落在下一行的元件内部。</translation>
    </message>
    <message>
        <source>An output and a contact cannot replace each other. Delete the element first.</source>
        <translation>输出和触点不能相互替换。请先删除该元件。</translation>
    </message>
    <message>
        <source>A comparison and a contact cannot replace each other. Delete the element first.</source>
        <translation>比较触点和普通触点不能相互替换。请先删除该元件。</translation>
    </message>
    <message>
        <source>This instruction cannot replace an element.</source>
        <translation>不能用此指令替换元件。</translation>
    </message>
    <message>
        <source>The instruction cannot be checked, because no PLC model is loaded.</source>
        <translation>尚未加载 PLC 型号，无法检查该指令。</translation>
    </message>
    <message>
        <source>Replacing can change the operands of an instruction, but not the instruction.</source>
        <translation>替换只能修改指令的操作数，不能修改指令本身。</translation>
    </message>
    <message>
        <source>The copied block does not fit here. Paste it further to the left.</source>
        <translation>此处放不下复制的内容。请在更靠左的位置粘贴。</translation>
    </message>
    <message>
        <source>The ladder on the clipboard cannot be read.</source>
        <translation>无法读取剪贴板中的梯形图。</translation>
    </message>
    <message>
        <source>The clipboard did not take the copy. Try again.</source>
        <translation>未能复制到剪贴板。请重试。</translation>
    </message>
    <message>
        <source>A comment line cannot be put between rows that vertical lines join, since it would cut them apart. Put it above the rung.</source>
        <translation>注释行不能放在由竖线连接的行之间，否则会把它们断开。请把它放在该梯级的上方。</translation>
    </message>
    <message>
        <source>The ladder has no room for another row. Delete rows that are not needed.</source>
        <translation>梯形图已没有空间再增加一行。请删除不需要的行。</translation>
    </message>
    <message>
        <source>Rows cannot be inserted between rows that vertical lines join, since that would cut them apart. Paste above or below the rung, or over it.</source>
        <translation>不能在由竖线连接的行之间插入行，否则会把它们断开。请粘贴到该梯级的上方或下方，或覆盖它。</translation>
    </message>
</context>
<context>
    <name>CLDEntry</name>
    <message>
        <source>Normally Open Contact</source>
        <translation>常开触点</translation>
    </message>
    <message>
        <source>Normally Closed Contact</source>
        <translation>常闭触点</translation>
    </message>
    <message>
        <source>Rising-Edge Contact</source>
        <translation>上升沿触点</translation>
    </message>
    <message>
        <source>Falling-Edge Contact</source>
        <translation>下降沿触点</translation>
    </message>
    <message>
        <source>Parallel Contact</source>
        <translation>并联触点</translation>
    </message>
    <message>
        <source>Step Contact</source>
        <translation>步进触点</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>线圈</translation>
    </message>
    <message>
        <source>Rising Edge</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <source>Falling Edge</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比较触点</translation>
    </message>
    <message>
        <source>This row is a comment line. Move to another row, or insert one.</source>
        <translation>此行是注释行。请移到其他行，或插入一行。</translation>
    </message>
    <message>
        <source>A comment line needs an empty row. Insert a row, or leave overwrite mode.</source>
        <translation>注释行需要一个空行。请插入一行，或退出改写模式。</translation>
    </message>
    <message>
        <source>A comment line here would cut a vertical line. Put it above or below the network.</source>
        <translation>在此处插入注释行会切断竖线。请把它放在该网络的上方或下方。</translation>
    </message>
</context>
<context>
    <name>CLDFileData</name>
    <message>
        <source>%1, ladder at (%2, %3)</source>
        <translation>%1，(%2, %3) 处的梯形图</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: %4</source>
        <translation>%1，第 %2 行，第 %3 列：%4</translation>
    </message>
</context>
<context>
    <name>CLDOnline</name>
    <message>
        <source>Write edge</source>
        <translation>写入边沿</translation>
    </message>
</context>
<context>
    <name>CLDPaster</name>
    <message>
        <source>A line cannot be pasted here.</source>
        <translation>不能在此处粘贴连线。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be pasted here.</source>
        <translation>不能在此处粘贴“%1”。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Go on with the other elements?</source>
        <translation>是否继续粘贴其余元件？</translation>
    </message>
    <message>
        <source>The comment line &quot;%1&quot; cannot be pasted here.</source>
        <translation>注释行“%1”不能粘贴到此处。</translation>
    </message>
</context>
<context>
    <name>CLDPrintJob</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>CLDView</name>
    <message>
        <source>Change Contact To</source>
        <translation>将触点改为</translation>
    </message>
    <message>
        <source>Find in Project</source>
        <translation>在工程中查找</translation>
    </message>
    <message>
        <source>Add to Monitor Table</source>
        <translation>添加到监控表</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>未找到“%1”。</translation>
    </message>
    <message>
        <source>Instructions changed: %1.</source>
        <translation>已修改 %1 条指令。</translation>
    </message>
    <message>
        <source>Ladder diagram</source>
        <translation>梯形图</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>There is no row %1. Enter a row from 1 to %2.</source>
        <translation>没有第 %1 行。请输入 1 至 %2 之间的行号。</translation>
    </message>
</context>
<context>
    <name>CLVTData</name>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>变量类型</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
</context>
<context>
    <name>CLVTUsage</name>
    <message>
        <source>A subroutine can have at most %1 parameters (IN, OUT and IN_OUT rows).</source>
        <translation>一个子程序最多可有 %1 个参数（IN、OUT 和 IN_OUT 行）。</translation>
    </message>
    <message>
        <source>A program can have at most %1 local BOOL variables. Delete a row or change its data type.</source>
        <translation>一个程序最多可有 %1 个 BOOL 型局部变量。请删除一行或修改其数据类型。</translation>
    </message>
    <message>
        <source>The local variables of a program can take at most %1 words; DWORD, DINT and REAL take two each. Delete a row or change its data type.</source>
        <translation>一个程序的局部变量最多占用 %1 个字；DWORD、DINT 和 REAL 各占两个字。请删除一行或修改其数据类型。</translation>
    </message>
</context>
<context>
    <name>CLVTView</name>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>变量类型</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Paste into the column from which the first cell was copied.</source>
        <translation>请粘贴到复制时第一个单元格所在的列。</translation>
    </message>
</context>
<context>
    <name>CLinkStationDialog</name>
    <message>
        <source>Ethernet Link Settings</source>
        <translation>以太网链接设置</translation>
    </message>
    <message>
        <source>CAN Link Settings</source>
        <translation>CAN 链接设置</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>&amp;Own station:</source>
        <translation>本站号(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Link value:</source>
        <translation>链接值(&amp;L)：</translation>
    </message>
    <message>
        <source>Station 0 leads the link and lists the other stations below.</source>
        <translation>0 号站为链接主站，并在下表中列出其他站。</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认值(&amp;D)</translation>
    </message>
    <message>
        <source>Takes the PLC out of the link; the table stays as it is</source>
        <translation>使 PLC 退出链接；表格保持不变</translation>
    </message>
</context>
<context>
    <name>CMDIDocument</name>
    <message>
        <source>This program is protected by a password. Enter it under Properties in the project tree.</source>
        <translation>此程序受密码保护。请在工程树中打开其“属性”并输入密码。</translation>
    </message>
    <message>
        <source>The program cannot be changed while it is monitored. End monitoring first (Debug &gt; Monitor, Ctrl+M).</source>
        <translation>监控期间不能修改程序。请先结束监控（调试 &gt; 监控，Ctrl+M）。</translation>
    </message>
</context>
<context>
    <name>CMaximizeCaptionButton</name>
    <message>
        <source>Window Position</source>
        <translation>窗口位置</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>保持显示</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>自动隐藏</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CModbusSet</name>
    <message>
        <source>Modbus Settings</source>
        <translation>Modbus 设置</translation>
    </message>
    <message>
        <source>Serial line</source>
        <translation>串行线路</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>从站</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主站</translation>
    </message>
    <message>
        <source>RTU</source>
        <translation>RTU</translation>
    </message>
    <message>
        <source>&amp;Role:</source>
        <translation>角色(&amp;R)：</translation>
    </message>
    <message>
        <source>Statio&amp;n number:</source>
        <translation>站号(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Frame:</source>
        <translation>帧格式(&amp;F)：</translation>
    </message>
    <message>
        <source>Master&apos;s time-&amp;out (ms):</source>
        <translation>主站超时(ms)(&amp;O)：</translation>
    </message>
    <message>
        <source>Master&apos;s retr&amp;ies:</source>
        <translation>主站重试次数(&amp;I)：</translation>
    </message>
    <message>
        <source>Modbus takes seven data bits only with parity, and eight data bits with parity only with one stop bit.</source>
        <translation>Modbus 使用 7 位数据位时必须有校验位；使用 8 位数据位并带校验时只能有 1 位停止位。</translation>
    </message>
    <message>
        <source>The time-out is from %1 to %2 ms.</source>
        <translation>超时时间应在 %1 到 %2 ms 之间。</translation>
    </message>
    <message>
        <source>The retries are from %1 to %2.</source>
        <translation>重试次数应在 %1 到 %2 之间。</translation>
    </message>
</context>
<context>
    <name>CModuleEditor</name>
    <message>
        <source>[%1] Remove this module? The names of its U words are deleted, and the U addresses of the special modules after it change.</source>
        <translation>[%1] 是否移除此模块？其 U 元件的名称将被删除，其后各特殊模块的 U 地址也会改变。</translation>
    </message>
    <message>
        <source>[%1] Remove this module?</source>
        <translation>[%1] 是否移除此模块？</translation>
    </message>
    <message>
        <source>%1 has no room for these modules, which are still in the list: %2. Remove them before you download the project.</source>
        <translation>%1 无法容纳列表中的以下模块：%2。请在下载工程之前将其移除。</translation>
    </message>
</context>
<context>
    <name>CModuleForm</name>
    <message>
        <source>&amp;Default</source>
        <translation>默认值(&amp;D)</translation>
    </message>
    <message>
        <source>Gives every setting of this form its default value</source>
        <translation>将本页的所有设置恢复为默认值</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Explains this form (F1)</source>
        <translation>说明本页 (F1)</translation>
    </message>
</context>
<context>
    <name>CModuleLimits</name>
    <message>
        <source>This PLC model takes at most %1 I/O modules.</source>
        <translation>此型号的 PLC 最多可带 %1 个 I/O 模块。</translation>
    </message>
    <message>
        <source>This PLC model takes at most %1 special modules.</source>
        <translation>此型号的 PLC 最多可带 %1 个特殊模块。</translation>
    </message>
    <message>
        <source>This PLC model has no free place for the board %1.</source>
        <translation>此型号的 PLC 没有可安装扩展板 %1 的空位。</translation>
    </message>
</context>
<context>
    <name>CModuleProView</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Inputs (X)</source>
        <translation>输入 (X)</translation>
    </message>
    <message>
        <source>Outputs (Y)</source>
        <translation>输出 (Y)</translation>
    </message>
    <message>
        <source>Analog words (U)</source>
        <translation>模拟量字 (U)</translation>
    </message>
    <message>
        <source>Analog in</source>
        <translation>模拟输入</translation>
    </message>
    <message>
        <source>Analog out</source>
        <translation>模拟输出</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>CMonitChartControlBarX</name>
    <message>
        <source>Cur: %1</source>
        <translation>当前: %1</translation>
    </message>
</context>
<context>
    <name>CMonitChartData</name>
    <message>
        <source>1s Tick</source>
        <translation>1s 时钟</translation>
    </message>
</context>
<context>
    <name>CMonitChartFile</name>
    <message>
        <source>Bad Time data at %1 !</source>
        <translation>时间数据错误：%1！</translation>
    </message>
    <message>
        <source>The file is no well-formed XML.</source>
        <translation>该文件不是格式正确的 XML。</translation>
    </message>
    <message>
        <source>The file holds no monitor chart.</source>
        <translation>该文件中没有监控图。</translation>
    </message>
</context>
<context>
    <name>CMonitChartPane</name>
    <message>
        <source>Monitor Chart (*.qmc)</source>
        <translation>监控图 (*.qmc)</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>新曲线</translation>
    </message>
    <message>
        <source>New Line%1</source>
        <translation>新曲线%1</translation>
    </message>
    <message>
        <source>Delete the curve of %1, &quot;%2&quot;, with its samples?</source>
        <translation>删除 %1 的曲线“%2”及其采样？</translation>
    </message>
    <message>
        <source>Choose the curve whose element is to be released.</source>
        <translation>请选择要取消强制其元件的曲线。</translation>
    </message>
    <message>
        <source>Import Chart</source>
        <translation>导入图表</translation>
    </message>
    <message>
        <source>%1 is no monitor chart that can be read: %2</source>
        <translation>%1 不是可读取的监控图：%2</translation>
    </message>
    <message>
        <source>The chart of %1 is imported.</source>
        <translation>已导入 %1 的图表。</translation>
    </message>
    <message>
        <source>Monitor Chart</source>
        <translation>监控图</translation>
    </message>
    <message>
        <source>Monitor chart %1: the points of %2 (%3) run to %4, ahead of the clock, which reads %5. They were cleared, so that the curve takes the live samples.</source>
        <translation>监控图 %1：%2 (%3) 的数据点一直到 %4，晚于时钟当前的 %5。已将其清除，以便曲线接收实时采样。</translation>
    </message>
    <message>
        <source>Monitor chart %1: %2 (%3) reads &quot;%4&quot;, which is no number that the chart can draw. The curve takes no sample until the element reads one again.</source>
        <translation>监控图 %1：%2 (%3) 读得“%4”，这不是图表可以绘制的数值。在该元件重新读得数值之前，曲线不接收采样。</translation>
    </message>
</context>
<context>
    <name>CMonitTablePane</name>
    <message>
        <source>Monitor Table</source>
        <translation>监控表</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元件</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示格式</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>New Value</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
</context>
<context>
    <name>CMonitTableRequests</name>
    <message>
        <source>Writing takes 1 to %1 rows with a valid element and new value; there are %2. Nothing was sent.</source>
        <translation>写入需要 1 至 %1 行元件和新值均有效的数据，当前有 %2 行。未发送任何数据。</translation>
    </message>
    <message>
        <source>Forcing takes 1 to %1 rows with a valid new value and an element that can be forced; there are %2. Nothing was sent.</source>
        <translation>强制需要 1 至 %1 行新值有效且元件可强制的数据，当前有 %2 行。未发送任何数据。</translation>
    </message>
    <message>
        <source>Releasing takes 1 to %1 rows with a forced element; there are %2. Nothing was sent.</source>
        <translation>取消强制需要 1 至 %1 行已强制的元件，当前有 %2 行。未发送任何数据。</translation>
    </message>
    <message>
        <source>More than %1 elements cannot be sent. Select at most %2 rows at a time.</source>
        <translation>一次发送的元件不能超过 %1 个。请每次最多选择 %2 行。</translation>
    </message>
</context>
<context>
    <name>CMonitorService</name>
    <message>
        <source>Force</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>Change of forcing</source>
        <translation>更改强制</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Release of all forces</source>
        <translation>取消全部强制</translation>
    </message>
    <message>
        <source>Reading the forced elements</source>
        <translation>读取已强制的元件</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>not sent: %1</source>
        <translation>未发送：%1</translation>
    </message>
    <message>
        <source>%1 These elements stay forced in the PLC: %2. To free them, monitor the PLC and choose Debug &gt; Release All Forces.</source>
        <translation>%1 以下元件在 PLC 中仍被强制：%2。要取消强制，请监控 PLC，然后选择“调试 &gt; 取消全部强制”。</translation>
    </message>
</context>
<context>
    <name>CMultiBaseSpin</name>
    <message>
        <source>Increase</source>
        <translation>增大</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减小</translation>
    </message>
</context>
<context>
    <name>CNumberEdit</name>
    <message>
        <source>&quot;%1&quot; cannot be typed here. Enter a whole number, using digits only.</source>
        <translation>此处不能输入“%1”。请输入只含数字的整数。</translation>
    </message>
</context>
<context>
    <name>CNumberField</name>
    <message>
        <source>Enter an octal number from %1 to %2.</source>
        <translation>请输入 %1 到 %2 之间的八进制数。</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2.</source>
        <translation>请输入 %1 到 %2 之间的数。</translation>
    </message>
</context>
<context>
    <name>COldProjectReader</name>
    <message>
        <source>The file is missing, or is no project description.</source>
        <translation>文件不存在，或不是工程描述文件。</translation>
    </message>
    <message>
        <source>The project description is incomplete.</source>
        <translation>工程描述文件不完整。</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is written in an unknown language.</source>
        <translation>程序“%1”使用了未知的编程语言。</translation>
    </message>
    <message>
        <source>There is no room for the program &quot;%1&quot;.</source>
        <translation>没有空间容纳程序“%1”。</translation>
    </message>
    <message>
        <source>The table of old instruction names is missing. Install the program again.</source>
        <translation>缺少旧指令名对照表。请重新安装本软件。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>COperandChecker</name>
    <message>
        <source>a constant</source>
        <translation>常数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (allowed: %2)</source>
        <translation>“%1”（允许：%2）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (allowed: %2 to %3)</source>
        <translation>“%1”（允许：%2 至 %3）</translation>
    </message>
</context>
<context>
    <name>COperandRow</name>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八进制</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Choose a kind</source>
        <translation>请选择类型</translation>
    </message>
    <message>
        <source>The index register; leave it empty for none</source>
        <translation>变址寄存器；不使用时留空</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>COscilloChart</name>
    <message>
        <source>Noto Sans CJK SC</source>
        <translation>Noto Sans CJK SC</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Add a time description at %1?</source>
        <translation>在 %1 添加时间描述吗?</translation>
    </message>
    <message>
        <source>Discard every sample after %1?</source>
        <translation>丢弃 %1 之后的所有采样吗?</translation>
    </message>
    <message>
        <source>Discard every sample before %1?</source>
        <translation>丢弃 %1 之前的所有采样吗?</translation>
    </message>
    <message>
        <source>Sampling period</source>
        <translation>采样周期</translation>
    </message>
    <message>
        <source>Time grid</source>
        <translation>时间刻度</translation>
    </message>
    <message>
        <source>Value grid</source>
        <translation>数值刻度</translation>
    </message>
</context>
<context>
    <name>COutputBar</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>编译</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>查找结果</translation>
    </message>
</context>
<context>
    <name>CPLCInfoReport</name>
    <message>
        <source>No board</source>
        <translation>无扩展板</translation>
    </message>
    <message>
        <source>Unknown main module</source>
        <translation>未知的主模块</translation>
    </message>
    <message>
        <source>Scan time</source>
        <translation>扫描时间</translation>
    </message>
    <message>
        <source>Current scan time</source>
        <translation>当前扫描时间</translation>
    </message>
    <message>
        <source>Longest scan time</source>
        <translation>最长扫描时间</translation>
    </message>
    <message>
        <source>Shortest scan time</source>
        <translation>最短扫描时间</translation>
    </message>
    <message>
        <source>Program capacity</source>
        <translation>程序容量</translation>
    </message>
    <message>
        <source>%1K steps</source>
        <translation>%1K 步</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Digital points</source>
        <translation>开关量点数</translation>
    </message>
    <message>
        <source>Main module inputs</source>
        <translation>主模块输入</translation>
    </message>
    <message>
        <source>Main module outputs</source>
        <translation>主模块输出</translation>
    </message>
    <message>
        <source>Expansion inputs</source>
        <translation>扩展输入</translation>
    </message>
    <message>
        <source>Expansion outputs</source>
        <translation>扩展输出</translation>
    </message>
    <message>
        <source>Analog channels</source>
        <translation>模拟量通道</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>模拟量输入</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>模拟量输出</translation>
    </message>
    <message>
        <source>Expansion board</source>
        <translation>扩展板</translation>
    </message>
    <message>
        <source>Board type</source>
        <translation>扩展板类型</translation>
    </message>
    <message>
        <source>Main module</source>
        <translation>主模块</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>System error code</source>
        <translation>系统错误代码</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>No system error</source>
        <translation>无系统错误</translation>
    </message>
    <message>
        <source>Run error code</source>
        <translation>运行错误代码</translation>
    </message>
    <message>
        <source>Run error</source>
        <translation>运行错误</translation>
    </message>
    <message>
        <source>No run error</source>
        <translation>无运行错误</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>未知状态</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Run state</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>Battery state</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>No protocol</source>
        <translation>无协议</translation>
    </message>
    <message>
        <source>Free protocol</source>
        <translation>自由口协议</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>通信口 %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Module fault</source>
        <translation>模块故障</translation>
    </message>
    <message>
        <source>Unknown module</source>
        <translation>未知模块</translation>
    </message>
</context>
<context>
    <name>CPageFields</name>
    <message>
        <source>The element to read is missing or of a type that this object cannot show. Enter an element such as M0 or D100.</source>
        <translation>读取元件为空，或其类型不能由此对象显示。请输入元件，例如 M0 或 D100。</translation>
    </message>
    <message>
        <source>The element to write is missing or of a type that this object cannot write. Enter an element such as M0 or D100.</source>
        <translation>写入元件为空，或其类型不能由此对象写入。请输入元件，例如 M0 或 D100。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>No blinking</source>
        <translation>不闪烁</translation>
    </message>
</context>
<context>
    <name>CPaneTitleBar</name>
    <message>
        <source>&amp;Floating</source>
        <translation>浮动(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Docked</source>
        <translation>停靠(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Tabbed Document</source>
        <translation>标签页式文档(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Auto Hide</source>
        <translation>自动隐藏(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CPlcAccess</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Checking the download password</source>
        <translation>验证下载密码</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Checking the monitor password</source>
        <translation>验证监控密码</translation>
    </message>
    <message>
        <source>Comparing the programs</source>
        <translation>比较程序</translation>
    </message>
    <message>
        <source>The program in the PLC differs from this project, so it cannot be monitored. Download the project, or upload the PLC&apos;s program.</source>
        <translation>PLC 中的程序与此工程不一致，无法监控。请下载此工程，或上载 PLC 中的程序。</translation>
    </message>
    <message>
        <source>Comparing the programs: the PLC holds the program of this project.</source>
        <translation>比较程序：PLC 中的程序与本工程的程序一致。</translation>
    </message>
</context>
<context>
    <name>CPlcConnection</name>
    <message>
        <source>Reading the PLC&apos;s information</source>
        <translation>读取 PLC 信息</translation>
    </message>
    <message>
        <source>The main module with the number 16#%1 belongs to no PLC series that this program supports.</source>
        <translation>编号为 16#%1 的主模块不属于本软件支持的任何 PLC 系列。</translation>
    </message>
    <message>
        <source>The PLC at %1 does not answer.</source>
        <translation>地址为 %1 的 PLC 无应答。</translation>
    </message>
    <message>
        <source>The network connection to %1 cannot be opened.</source>
        <translation>无法建立到 %1 的网络连接。</translation>
    </message>
    <message>
        <source>The serial port COM%1 cannot be opened: it is missing, or another program uses it.</source>
        <translation>无法打开串口 COM%1：该串口不存在，或正被其他软件占用。</translation>
    </message>
    <message>
        <source>No PLC answers on COM%1 at any speed.</source>
        <translation>已尝试所有波特率，COM%1 上没有 PLC 应答。</translation>
    </message>
    <message>
        <source>Check the PLC&apos;s power, the cable and the communication settings.</source>
        <translation>请检查 PLC 的电源、电缆和通信设置。</translation>
    </message>
    <message>
        <source>The PLC answers later than the set time-out: an answer took %1 ms where the link waited %2 ms. After a command that fails or is cancelled, the link now waits for such late answers before the next one. Set an own time-out of at least %3 ms in PLC &gt; Communication Settings.</source>
        <translation>PLC 的应答晚于所设的超时：一次应答用了 %1 ms，而通信只等待了 %2 ms。命令失败或被取消后，通信会先等这些迟到的应答过去，再发下一条命令。请在“PLC &gt; 通信设置”中设定至少 %3 ms 的自定义超时。</translation>
    </message>
    <message>
        <source>Waiting for the PLC at %1 to answer... press Ctrl+B to stop.</source>
        <translation>正在等待 %1 的 PLC 应答... 按 Ctrl+B 停止。</translation>
    </message>
    <message>
        <source>Searching for a PLC on COM%1 at %2 baud, parity %3, stop bits %4... press Ctrl+B to stop.</source>
        <translation>正在 COM%1 上搜索 PLC：波特率 %2，校验 %3，停止位 %4... 按 Ctrl+B 停止。</translation>
    </message>
    <message>
        <source>Connecting to the PLC at %1 was stopped with Ctrl+B.</source>
        <translation>已按 Ctrl+B 停止连接 %1 的 PLC。</translation>
    </message>
    <message>
        <source>The search for a PLC on COM%1 was stopped with Ctrl+B at %2 baud; the link stays closed.</source>
        <translation>已按 Ctrl+B 在波特率 %2 处停止 COM%1 上的 PLC 搜索，通信保持关闭。</translation>
    </message>
</context>
<context>
    <name>CPlcControl</name>
    <message>
        <source>Running the PLC</source>
        <translation>运行 PLC</translation>
    </message>
    <message>
        <source>Stopping the PLC</source>
        <translation>停止 PLC</translation>
    </message>
    <message>
        <source>Clearing the PLC&apos;s program</source>
        <translation>清除 PLC 程序</translation>
    </message>
    <message>
        <source>Clearing the PLC&apos;s data block</source>
        <translation>清除 PLC 数据块</translation>
    </message>
    <message>
        <source>Clearing the PLC&apos;s elements</source>
        <translation>清除 PLC 元件值</translation>
    </message>
    <message>
        <source>Clearing the PLC&apos;s errors</source>
        <translation>清除 PLC 错误</translation>
    </message>
    <message>
        <source>Restarting the PLC</source>
        <translation>重启 PLC</translation>
    </message>
    <message>
        <source>Formatting the PLC</source>
        <translation>格式化 PLC</translation>
    </message>
    <message>
        <source>Restoring the PLC&apos;s factory settings</source>
        <translation>恢复 PLC 出厂设置</translation>
    </message>
    <message>
        <source>Entering online edit</source>
        <translation>进入在线编辑</translation>
    </message>
    <message>
        <source>Leaving online edit</source>
        <translation>退出在线编辑</translation>
    </message>
    <message>
        <source>Keeping the online changes</source>
        <translation>保存在线修改</translation>
    </message>
    <message>
        <source>%1 (PLC command %2)</source>
        <translation>%1（PLC 命令 %2）</translation>
    </message>
    <message>
        <source>Run the PLC? The machine may start to move.</source>
        <translation>是否运行 PLC？设备可能会开始动作。</translation>
    </message>
    <message>
        <source>Stop the PLC?</source>
        <translation>是否停止 PLC？</translation>
    </message>
    <message>
        <source>Stopping the PLC ends online edit. Go on?</source>
        <translation>停止 PLC 将结束在线编辑。是否继续？</translation>
    </message>
    <message>
        <source>%1 interrupts its program and closes the connection. Go on?</source>
        <translation>%1：此操作会中断 PLC 的程序并断开连接。是否继续？</translation>
    </message>
    <message>
        <source>%1 erases data in the PLC for good. Go on?</source>
        <translation>%1：此操作会永久删除 PLC 中的数据。是否继续？</translation>
    </message>
    <message>
        <source>The connection is in use. Stop monitoring and online edit first.</source>
        <translation>连接正在使用中。请先停止监控和在线编辑。</translation>
    </message>
    <message>
        <source>Closing the connection</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Online edit is on. A download now changes the program while the PLC runs, and acts on the machine at once.</source>
        <translation>当前处于在线编辑状态。此时下载会在 PLC 运行中修改程序，并立即作用于设备。</translation>
    </message>
    <message>
        <source>The PLC is running and must be stopped for this. Stop it now?</source>
        <translation>PLC 正在运行，此操作需要先停止 PLC。是否立即停止？</translation>
    </message>
    <message>
        <source>The PLC is stopped, and must run to be edited online. Run it now?</source>
        <translation>PLC 已停止，在线编辑需要 PLC 处于运行状态。是否立即运行？</translation>
    </message>
    <message>
        <source>The PLC refuses to run. Check its mode switch, and its errors under Information.</source>
        <translation>PLC 拒绝运行。请检查其运行开关，并在“PLC 信息”中查看错误。</translation>
    </message>
    <message>
        <source>Keep the changes made in online edit in the PLC for good?</source>
        <translation>是否把在线编辑所做的修改永久保存到 PLC 中？</translation>
    </message>
    <message>
        <source>Reading the PLC&apos;s state</source>
        <translation>读取 PLC 状态</translation>
    </message>
    <message>
        <source>The PLC has not confirmed the end of online edit, and may still be in that mode. Disconnect all the same?</source>
        <translation>PLC 未确认退出在线编辑，可能仍处于该模式。是否仍要断开连接？</translation>
    </message>
    <message>
        <source>The last download failed, so the changes made in online edit are not kept in the PLC. Download the project again.</source>
        <translation>上次下载失败，在线编辑所做的修改不会保存在 PLC 中。请重新下载工程。</translation>
    </message>
    <message>
        <source>The last download failed, and the PLC may hold only a part of the program!</source>
        <translation>上次下载失败，PLC 中的程序可能不完整！</translation>
    </message>
    <message>
        <source>The command to run had gone out when it was cancelled, and the PLC has not confirmed it. The PLC may be running, and the machine may move: check its state.</source>
        <translation>取消时运行命令已经发出，而 PLC 尚未确认。PLC 可能正在运行，机器可能会动作：请检查 PLC 的状态。</translation>
    </message>
</context>
<context>
    <name>CPlcServices</name>
    <message>
        <source>Close the project first to download a compiled file.</source>
        <translation>要下载已编译的文件，请先关闭工程。</translation>
    </message>
    <message>
        <source>Reading the PLC&apos;s clock</source>
        <translation>读取 PLC 时钟</translation>
    </message>
    <message>
        <source>The connection cannot be opened, so no registers can be read or written.</source>
        <translation>无法建立连接，不能读写寄存器。</translation>
    </message>
    <message>
        <source>These elements stay forced in the PLC after the program has ended: %1.
To free them, monitor the PLC and choose Debug &gt; Release All Forces.</source>
        <translation>本程序退出后，以下元件在 PLC 中仍被强制：%1。
要取消强制，请监控 PLC，然后选择“调试 &gt; 取消全部强制”。</translation>
    </message>
    <message>
        <source>The project is closed.</source>
        <translation>工程已关闭。</translation>
    </message>
    <message>
        <source>Monitoring has ended.</source>
        <translation>监控已结束。</translation>
    </message>
    <message>
        <source>The project cannot be compiled while it is monitored, because the PLC runs the last compiled program. End monitoring first (Debug &gt; Monitor, Ctrl+M).</source>
        <translation>监控期间不能编译工程，因为 PLC 运行的是上次编译的程序。请先结束监控（调试 &gt; 监控，Ctrl+M）。</translation>
    </message>
</context>
<context>
    <name>CPortTexts</name>
    <message>
        <source>The PLC&apos;s &amp;own protocol</source>
        <translation>PLC 自身协议(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Free protocol</source>
        <translation>自由协议(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Modbus</source>
        <translation>Modbus(&amp;M)</translation>
    </message>
    <message>
        <source>PLC &amp;link</source>
        <translation>PLC 链接(&amp;L)</translation>
    </message>
    <message>
        <source>Free Protocol Settings...</source>
        <translation>自由协议设置...</translation>
    </message>
    <message>
        <source>Modbus Settings...</source>
        <translation>Modbus 设置...</translation>
    </message>
    <message>
        <source>PLC Link Settings...</source>
        <translation>PLC 链接设置...</translation>
    </message>
</context>
<context>
    <name>CProBaseSet</name>
    <message>
        <source>Ladder diagram (LD)</source>
        <translation>梯形图 (LD)</translation>
    </message>
    <message>
        <source>Instruction list (IL)</source>
        <translation>指令表 (IL)</translation>
    </message>
    <message>
        <source>Sequential function chart (SFC)</source>
        <translation>顺序功能图 (SFC)</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>工程：</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>作者(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>版本(&amp;V)：</translation>
    </message>
    <message>
        <source>Com&amp;pany:</source>
        <translation>公司(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>说明(&amp;D)：</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Last saved:</source>
        <translation>上次保存：</translation>
    </message>
    <message>
        <source>Default &amp;language:</source>
        <translation>默认编程语言(&amp;L)：</translation>
    </message>
    <message>
        <source>PLC &amp;series:</source>
        <translation>PLC 系列(&amp;S)：</translation>
    </message>
    <message>
        <source>PLC &amp;model:</source>
        <translation>PLC 型号(&amp;M)：</translation>
    </message>
    <message>
        <source>There is no description of a PLC series in %1.</source>
        <translation>%1 中没有 PLC 系列的描述文件。</translation>
    </message>
    <message>
        <source>The description of the series %1 cannot be read.</source>
        <translation>无法读取 %1 系列的描述文件。</translation>
    </message>
    <message>
        <source>Another series resets the modules and the settings of the ports.</source>
        <translation>更改系列会重置模块和通信口的设置。</translation>
    </message>
</context>
<context>
    <name>CProFileData</name>
    <message>
        <source>The file does not hold an exported program.</source>
        <translation>该文件不是导出的程序。</translation>
    </message>
    <message>
        <source>The file is incomplete, holds another kind of unit, or comes from a newer version.</source>
        <translation>文件不完整、内容类型不符，或来自更新的版本。</translation>
    </message>
</context>
<context>
    <name>CProLost</name>
    <message>
        <source>Range 1</source>
        <translation>第 1 组</translation>
    </message>
    <message>
        <source>Range 2</source>
        <translation>第 2 组</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>全部清除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>默认值(&amp;D)</translation>
    </message>
    <message>
        <source>These elements keep their values when the power is off.</source>
        <translation>以下元件在断电期间保持其值。</translation>
    </message>
    <message>
        <source>First</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>个数</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用范围</translation>
    </message>
    <message>
        <source>The range of %1 is too long: from this address it holds at most %2.</source>
        <translation>%1 的范围过长：从该地址起最多 %2 个。</translation>
    </message>
    <message>
        <source>The two ranges of %1 overlap. Move or shorten one of them.</source>
        <translation>%1 的两组范围重叠。请移动或缩短其中一组。</translation>
    </message>
    <message>
        <source>The ranges need %1 bytes, but this PLC keeps only %2. Shorten them.</source>
        <translation>这些范围共需 %1 字节，但此 PLC 只能保持 %2 字节。请缩小范围。</translation>
    </message>
</context>
<context>
    <name>CProSafe</name>
    <message>
        <source>These settings are protected. To change them, first choose Enter Protection Password in the Project menu.</source>
        <translation>这些设置受保护。如需修改，请先在“工程”菜单中选择“输入保护密码”。</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>修改...</translation>
    </message>
    <message>
        <source>Protection in the PLC</source>
        <translation>PLC 中的保护</translation>
    </message>
    <message>
        <source>The binding code must have nine digits: the third and fourth from 01 to 12, and the fifth from 1 to 5.</source>
        <translation>绑定码必须是九位数字：第三、四位为 01 至 12，第五位为 1 至 5。</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>&amp;Binding code:</source>
        <translation>绑定码(&amp;B)：</translation>
    </message>
    <message>
        <source>The PLC gets the protection bits as they are, in its option word with each download; the manual of the PLC model says what they do.</source>
        <translation>每次下载时，保护位按原样写入 PLC 的选项字；其作用请参阅该 PLC 型号的手册。</translation>
    </message>
</context>
<context>
    <name>CProSeniorSet</name>
    <message>
        <source>&amp;Battery (bit 5 of the option word; only for models with a battery)</source>
        <translation>电池(&amp;B)（选项字第 5 位；仅适用于带电池的型号）</translation>
    </message>
    <message>
        <source>These switches go to the PLC as bits of its option word with each download. The manual of the PLC model says what each one does.</source>
        <translation>每次下载时，这些开关作为选项字的各个位写入 PLC。各位的作用请参阅该 PLC 型号的手册。</translation>
    </message>
    <message>
        <source>Bit &amp;2 of the option word</source>
        <translation>选项字第 2 位(&amp;2)</translation>
    </message>
    <message>
        <source>Bit &amp;3 of the option word</source>
        <translation>选项字第 3 位(&amp;3)</translation>
    </message>
    <message>
        <source>Bit &amp;6 of the option word</source>
        <translation>选项字第 6 位(&amp;6)</translation>
    </message>
</context>
<context>
    <name>CProTimeSet</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>&amp;Watchdog (ms):</source>
        <translation>看门狗（ms）(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Scan time (ms):</source>
        <translation>扫描时间（ms）(&amp;S)：</translation>
    </message>
    <message>
        <source>Co&amp;mmunication time:</source>
        <translation>通信时间(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>默认值(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CProjectCenter</name>
    <message>
        <source>One of its items holds more than the file can take.</source>
        <translation>其中某一项的内容超出了文件的容量。</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>全局变量表</translation>
    </message>
    <message>
        <source>Data Block</source>
        <translation>数据块</translation>
    </message>
    <message>
        <source>Hardware Configuration</source>
        <translation>硬件配置</translation>
    </message>
    <message>
        <source>Cross References</source>
        <translation>交叉引用表</translation>
    </message>
    <message>
        <source>Element Use</source>
        <translation>元件使用表</translation>
    </message>
    <message>
        <source>MAIN%1</source>
        <translation>MAIN%1</translation>
    </message>
    <message>
        <source>SBR%1</source>
        <translation>SBR%1</translation>
    </message>
    <message>
        <source>Monitor Table %1</source>
        <translation>监控表 %1</translation>
    </message>
    <message>
        <source>Monitor Chart %1</source>
        <translation>监控图 %1</translation>
    </message>
    <message>
        <source>Visual Panel %1</source>
        <translation>可视化面板 %1</translation>
    </message>
</context>
<context>
    <name>CProjectLoader</name>
    <message>
        <source>The project was not created.</source>
        <translation>未创建工程。</translation>
    </message>
    <message>
        <source>The project was not opened.</source>
        <translation>未打开工程。</translation>
    </message>
    <message>
        <source>The description of the series %1 lacks the model that old projects need.</source>
        <translation>%1 系列的描述文件中缺少旧工程所需的型号。</translation>
    </message>
    <message>
        <source>The project %1 could not be opened.</source>
        <translation>无法打开工程 %1。</translation>
    </message>
    <message>
        <source>The project %1 is open in another window. Close it there first.</source>
        <translation>工程 %1 已在另一个窗口中打开。请先在那里将其关闭。</translation>
    </message>
    <message>
        <source>You have no permission to read %1.</source>
        <translation>没有读取 %1 的权限。</translation>
    </message>
    <message>
        <source>The description of the PLC series %1 is missing or damaged. %2</source>
        <translation>PLC 系列 %1 的描述文件缺失或已损坏。%2</translation>
    </message>
    <message>
        <source>The project file %1 could not be created.</source>
        <translation>无法创建工程文件 %1。</translation>
    </message>
    <message>
        <source>The project %1 was not opened, because it or its backup could not be renamed. Both files are unchanged; copy them to a folder that you may write to.</source>
        <translation>无法重命名工程 %1 或其备份，因此未打开该工程。两个文件均未改动；请把它们复制到有写入权限的文件夹。</translation>
    </message>
    <message>
        <source>The project file %1 cannot be read.</source>
        <translation>无法读取工程文件 %1。</translation>
    </message>
    <message>
        <source>It was saved by a newer version of this program. Update the program to open it.</source>
        <translation>它由更新版本的软件保存。请升级本软件后再打开。</translation>
    </message>
    <message>
        <source>The file is damaged, or is no project.</source>
        <translation>文件已损坏，或不是工程文件。</translation>
    </message>
    <message>
        <source>Its password was not entered.</source>
        <translation>未输入工程密码。</translation>
    </message>
    <message>
        <source>The project %1 cannot be kept from other windows, because its lock file %2 cannot be written, and so it is not opened for writing. Make room on the disk, or copy the project to a folder that you may write to, and then try again.</source>
        <translation>无法写入项目 %1 的锁文件 %2，因此无法阻止其他窗口同时修改它，项目未被打开以供写入。请腾出磁盘空间，或把项目复制到您有写权限的文件夹，然后重试。</translation>
    </message>
    <message>
        <source>The auto-saved copy %1 of the project %2 could not be opened.</source>
        <translation>无法打开项目 %2 的自动保存副本 %1。</translation>
    </message>
    <message>
        <source>The auto-saved copy %1 of the project %2 cannot be read.</source>
        <translation>无法读取项目 %2 的自动保存副本 %1。</translation>
    </message>
    <message>
        <source>The project %1 was not opened, because the copy %2 could not be renamed.</source>
        <translation>工程 %1 未打开，因为副本 %2 无法重命名。</translation>
    </message>
</context>
<context>
    <name>CProjectProperty</name>
    <message>
        <source>New Project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Project Properties</source>
        <translation>工程属性</translation>
    </message>
    <message>
        <source>New Project for the Upload</source>
        <translation>为上载新建工程</translation>
    </message>
    <message>
        <source>There is no description of a PLC series in %1. Install the program again.</source>
        <translation>%1 中没有 PLC 系列的描述文件。请重新安装本软件。</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Ladder diagram (LD)</source>
        <translation>梯形图 (LD)</translation>
    </message>
    <message>
        <source>Instruction list (IL)</source>
        <translation>指令表 (IL)</translation>
    </message>
    <message>
        <source>Sequential function chart (SFC)</source>
        <translation>顺序功能图 (SFC)</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>文件夹(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>PLC &amp;series:</source>
        <translation>PLC 系列(&amp;S)：</translation>
    </message>
    <message>
        <source>PLC &amp;model:</source>
        <translation>PLC 型号(&amp;M)：</translation>
    </message>
    <message>
        <source>Default &amp;language:</source>
        <translation>默认编程语言(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>说明(&amp;D)：</translation>
    </message>
    <message>
        <source>The PLC did not report a known model. Choose the one printed on it.</source>
        <translation>PLC 返回的型号未知。请选择其外壳上标注的型号。</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>工程文件夹</translation>
    </message>
    <message>
        <source>The name of a project cannot begin with ^ or a full stop, and cannot contain any of these characters: * | \ : &quot; &lt; &gt; ? /</source>
        <translation>工程名称不能以 ^ 或句点开头，也不能包含下列字符：* | \ : &quot; &lt; &gt; ? /</translation>
    </message>
    <message>
        <source>Enter a name for the project.</source>
        <translation>请输入工程名称。</translation>
    </message>
    <message>
        <source>Choose a folder for the project.</source>
        <translation>请选择工程所在的文件夹。</translation>
    </message>
    <message>
        <source>Choose a PLC series.</source>
        <translation>请选择 PLC 系列。</translation>
    </message>
    <message>
        <source>The description of the series %1 cannot be read.</source>
        <translation>无法读取 %1 系列的描述文件。</translation>
    </message>
    <message>
        <source>Changing the series from %1 to %2 resets the hardware configuration, and the programs may no longer compile. Change it?</source>
        <translation>把系列从 %1 改为 %2 会重置硬件配置，程序也可能无法再通过编译。是否更改？</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Choose another one.</source>
        <translation>无法创建文件夹 %1。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The project %1 already exists. Choose another name or folder.</source>
        <translation>工程 %1 已存在。请换一个名称或文件夹。</translation>
    </message>
</context>
<context>
    <name>CProjectSession</name>
    <message>
        <source>Projects (*.qlpj);;Projects of the old form (*.proj);;All files (*)</source>
        <translation>工程 (*.qlpj);;旧格式的工程 (*.proj);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>%1 is not a project. Choose a file that ends in .qlpj or .proj.</source>
        <translation>%1 不是工程。请选择扩展名为 .qlpj 或 .proj 的文件。</translation>
    </message>
    <message>
        <source>A compile or a transfer is under way. Wait until it has finished.</source>
        <translation>正在编译或传输。请等待其完成。</translation>
    </message>
    <message>
        <source>The project %1 already exists. Replace it with the imported one?</source>
        <translation>工程 %1 已存在。是否用导入的工程替换？</translation>
    </message>
    <message>
        <source>The PLC is being monitored. Stop monitoring first.</source>
        <translation>正在监控 PLC。请先停止监控。</translation>
    </message>
    <message>
        <source>Save the changes to the project %1?</source>
        <translation>是否保存对工程 %1 的修改？</translation>
    </message>
    <message>
        <source>An editor could not store its content.</source>
        <translation>某个编辑器无法保存其内容。</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.

%2

Your changes are still here. Save again, or save the project in another folder.</source>
        <translation>无法把工程保存到 %1。

%2

所做的修改仍然保留。请再次保存，或把工程另存到其他文件夹。</translation>
    </message>
    <message>
        <source>The PLC&apos;s program is open for online edit. End online edit, or choose PLC &gt; Disconnect, first.</source>
        <translation>PLC 的程序正在在线编辑。请先结束在线编辑，或选择“PLC &gt; 断开连接”。</translation>
    </message>
    <message>
        <source>%1 is a backup of a backup, and no project. Rename it first.</source>
        <translation>%1 是备份的备份，不是项目。请先将其重命名。</translation>
    </message>
    <message>
        <source>The project %1 can be changed here, but not saved where it is:

%2

To keep your changes, save the project in another folder with Save Project As.</source>
        <translation>工程 %1 可以在此修改，但无法保存在原处：

%2

要保留修改，请用“工程另存为”将工程保存到其他文件夹。</translation>
    </message>
    <message>
        <source>A copy of your changes was kept in %1 instead. When the project is opened next, Recover Project offers it.</source>
        <translation>您的修改已改存一份副本于 %1。下次打开该工程时，“恢复工程”会提供此副本。</translation>
    </message>
    <message>
        <source>When the program last ended, the changes to the project %1 could not be written beside it, and were kept in the program&apos;s own folder. Open the project now to recover them?</source>
        <translation>程序上次结束时，工程 %1 的修改无法写在工程旁边，已改存在本程序自己的文件夹中。现在打开该工程以恢复这些修改吗？</translation>
    </message>
</context>
<context>
    <name>CProjectSetSheet</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Retentive Ranges</source>
        <translation>掉电保持范围</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>PLC Settings</source>
        <translation>PLC 设置</translation>
    </message>
</context>
<context>
    <name>CProjectTree</name>
    <message>
        <source>Project</source>
        <translation>工程</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Main Programs</source>
        <translation>主程序</translation>
    </message>
    <message>
        <source>Subroutines</source>
        <translation>子程序</translation>
    </message>
    <message>
        <source>Interrupt Routines</source>
        <translation>中断程序</translation>
    </message>
    <message>
        <source>PLC Settings</source>
        <translation>PLC 设置</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>References</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>Monitor Tables</source>
        <translation>监控表</translation>
    </message>
    <message>
        <source>Monitor Charts</source>
        <translation>监控图</translation>
    </message>
    <message>
        <source>Visual Panels</source>
        <translation>可视化面板</translation>
    </message>
</context>
<context>
    <name>CPulsePreview</name>
    <message>
        <source>Pulses</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
</context>
<context>
    <name>CQL2VHSOConfigDlg</name>
    <message>
        <source>Pulse Output Y1%1</source>
        <translation>脉冲输出 Y1%1</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>&amp;Maximum speed (Hz):</source>
        <translation>最高速度(Hz)(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Base speed (Hz):</source>
        <translation>基底速度(Hz)(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Acceleration time (ms):</source>
        <translation>加速时间(ms)(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Deceleration time (ms):</source>
        <translation>减速时间(ms)(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Homing speed (Hz):</source>
        <translation>回原点速度(Hz)(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Creep speed (Hz):</source>
        <translation>爬行速度(Hz)(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Started by:</source>
        <translation>启动信号(&amp;S)：</translation>
    </message>
    <message>
        <source>Profile in the PLC</source>
        <translation>PLC 中的运动曲线</translation>
    </message>
    <message>
        <source>&amp;First register of its block:</source>
        <translation>寄存器块的首寄存器(&amp;F)：</translation>
    </message>
    <message>
        <source>Do not read or write the profile in the PLC</source>
        <translation>不在 PLC 中读写运动曲线</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>First value</source>
        <translation>第一个值</translation>
    </message>
    <message>
        <source>Second value</source>
        <translation>第二个值</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Run at a speed for pulses</source>
        <translation>以指定速度输出脉冲</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Run until an input</source>
        <translation>运行至输入信号</translation>
    </message>
    <message>
        <source>Change the speed</source>
        <translation>改变速度</translation>
    </message>
    <message>
        <source>&amp;Read from PLC</source>
        <translation>从 PLC 读取(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Write to PLC</source>
        <translation>写入 PLC(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认值(&amp;D)</translation>
    </message>
    <message>
        <source>Enter the first register of the block, such as D2000.</source>
        <translation>请输入寄存器块的首寄存器，例如 D2000。</translation>
    </message>
    <message>
        <source>%1 is no D register. Write D and its number, such as D2000.</source>
        <translation>%1 不是 D 寄存器。请写 D 加编号，例如 D2000。</translation>
    </message>
    <message>
        <source>The block of %1 would reach beyond the PLC&apos;s registers. Choose D%2 or a lower one.</source>
        <translation>%1 的寄存器块会超出 PLC 的寄存器范围。请选择 D%2 或更小的寄存器。</translation>
    </message>
    <message>
        <source>The profile could not be read from the PLC. Check the connection; the steps read so far are kept.</source>
        <translation>无法从 PLC 读取运动曲线。请检查连接；已读取的步保留。</translation>
    </message>
    <message>
        <source>The profile has been read from the PLC.</source>
        <translation>已从 PLC 读取运动曲线。</translation>
    </message>
    <message>
        <source>The profile could not be written to the PLC. Check the connection; the registers before D%1 have been written.</source>
        <translation>无法把运动曲线写入 PLC。请检查连接；D%1 之前的寄存器已写入。</translation>
    </message>
    <message>
        <source>The profile has been written to the PLC.</source>
        <translation>运动曲线已写入 PLC。</translation>
    </message>
</context>
<context>
    <name>CQLHDSetIOView</name>
    <message>
        <source>%1 I/O module</source>
        <translation>%1 I/O 模块</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入点数</translation>
    </message>
    <message>
        <source>Input &amp;filter time (ms):</source>
        <translation>输入滤波时间(ms)(&amp;F)：</translation>
    </message>
    <message>
        <source>Outputs when the PLC stops</source>
        <translation>PLC 停止时的输出</translation>
    </message>
    <message>
        <source>Inputs: %1</source>
        <translation>输入：%1</translation>
    </message>
    <message>
        <source>Outputs: %1</source>
        <translation>输出：%1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>CQLHDSetView</name>
    <message>
        <source>Input filter times (ms)</source>
        <translation>输入滤波时间 (ms)</translation>
    </message>
    <message>
        <source>Run input</source>
        <translation>运行输入</translation>
    </message>
    <message>
        <source>&amp;No input switches the PLC to run</source>
        <translation>不使用输入切换 PLC 运行(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Run input:</source>
        <translation>运行输入(&amp;R)：</translation>
    </message>
    <message>
        <source>Outputs when the PLC stops</source>
        <translation>PLC 停止时的输出</translation>
    </message>
    <message>
        <source>Outputs of the main module: Y0-Y%1</source>
        <translation>主模块的输出：Y0-Y%1</translation>
    </message>
    <message>
        <source>Tick the outputs that keep their state when the PLC stops.</source>
        <translation>请勾选 PLC 停止时保持状态的输出。</translation>
    </message>
    <message>
        <source>Every output keeps its state when the PLC stops.</source>
        <translation>PLC 停止时所有输出保持状态。</translation>
    </message>
    <message>
        <source>Every output goes off when the PLC stops.</source>
        <translation>PLC 停止时所有输出断开。</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>端口 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>端口 2</translation>
    </message>
    <message>
        <source>Pulse outputs</source>
        <translation>脉冲输出</translation>
    </message>
    <message>
        <source>Single output</source>
        <translation>单路输出</translation>
    </message>
    <message>
        <source>Pulse and direction</source>
        <translation>脉冲加方向</translation>
    </message>
    <message>
        <source>Forward and reverse pulses</source>
        <translation>正反向脉冲</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Speeds, times and start input of Y1%1</source>
        <translation>Y1%1 的速度、时间和启动输入</translation>
    </message>
    <message>
        <source>Y1%1 gives pulses on its own.</source>
        <translation>Y1%1 单独输出脉冲。</translation>
    </message>
    <message>
        <source>Y1%1 gives the direction of axis %2.</source>
        <translation>Y1%1 输出轴 %2 的方向。</translation>
    </message>
    <message>
        <source>Y1%1 gives the reverse pulses of axis %2.</source>
        <translation>Y1%1 输出轴 %2 的反向脉冲。</translation>
    </message>
    <message>
        <source>Axis %1: pulses on Y1%2, direction on Y1%3.</source>
        <translation>轴 %1：Y1%2 输出脉冲，Y1%3 输出方向。</translation>
    </message>
    <message>
        <source>Axis %1: forward pulses on Y1%2, reverse on Y1%3.</source>
        <translation>轴 %1：Y1%2 输出正向脉冲，Y1%3 输出反向脉冲。</translation>
    </message>
    <message>
        <source>X00 - X0%1: </source>
        <translation>X00 - X0%1：</translation>
    </message>
    <message>
        <source>X10 - X%1: </source>
        <translation>X10 - X%1：</translation>
    </message>
    <message>
        <source>X20 - X%1: </source>
        <translation>X20 - X%1：</translation>
    </message>
    <message>
        <source>X40 - X%1: </source>
        <translation>X40 - X%1：</translation>
    </message>
</context>
<context>
    <name>CQLHDSetView2AD2DA</name>
    <message>
        <source>Module %1, %2 channel %3, %4: enter a value from %5 to %6.</source>
        <translation>模块 %1，%2 通道 %3，%4：请输入 %5 到 %6 之间的数值。</translation>
    </message>
    <message>
        <source>Input channels</source>
        <translation>输入通道</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Zero value</source>
        <translation>零点值</translation>
    </message>
    <message>
        <source>Analog zero</source>
        <translation>零点模拟量</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Analog maximum</source>
        <translation>最大模拟量</translation>
    </message>
    <message>
        <source>Averaging
(samples)</source>
        <translation>平均次数
（采样）</translation>
    </message>
    <message>
        <source>Output channels</source>
        <translation>输出通道</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output value</source>
        <translation>输出值</translation>
    </message>
    <message>
        <source>Leaves every channel of the board unused</source>
        <translation>使板上所有通道不使用</translation>
    </message>
    <message>
        <source>AD%1</source>
        <translation>AD%1</translation>
    </message>
    <message>
        <source>DA%1</source>
        <translation>DA%1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设定</translation>
    </message>
</context>
<context>
    <name>CQLHDSetView2HC</name>
    <message>
        <source>%1 settings</source>
        <translation>%1 设置</translation>
    </message>
    <message>
        <source>Counter %1</source>
        <translation>计数器 %1</translation>
    </message>
    <message>
        <source>Counting &amp;mode:</source>
        <translation>计数模式(&amp;M)：</translation>
    </message>
    <message>
        <source>Counter width:</source>
        <translation>计数器位宽：</translation>
    </message>
    <message>
        <source>&amp;16 bits</source>
        <translation>16 位(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;32 bits</source>
        <translation>32 位(&amp;3)</translation>
    </message>
    <message>
        <source>Variant &amp;A</source>
        <translation>方式 A(&amp;A)</translation>
    </message>
    <message>
        <source>Variant &amp;B</source>
        <translation>方式 B(&amp;B)</translation>
    </message>
    <message>
        <source>Presets of counter %1</source>
        <translation>计数器 %1 的预置值</translation>
    </message>
    <message>
        <source>Preset &amp;1:</source>
        <translation>预置值 1(&amp;1)：</translation>
    </message>
    <message>
        <source>Preset &amp;2:</source>
        <translation>预置值 2(&amp;2)：</translation>
    </message>
    <message>
        <source>Preset &amp;3:</source>
        <translation>预置值 3(&amp;3)：</translation>
    </message>
    <message>
        <source>Preset &amp;4:</source>
        <translation>预置值 4(&amp;4)：</translation>
    </message>
    <message>
        <source>Module %1, counter %2: preset %3 must lie from %4 to %5.</source>
        <translation>模块 %1，计数器 %2：预置值 %3 必须在 %4 到 %5 之间。</translation>
    </message>
    <message>
        <source>Options of counter %1</source>
        <translation>计数器 %1 的选项</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>选项 %1</translation>
    </message>
    <message>
        <source>Option of the last mode:</source>
        <translation>最后一种模式的选项：</translation>
    </message>
    <message>
        <source>Sends 0 in the word after the mode code of counter %1</source>
        <translation>在计数器 %1 的模式代码之后的字中发送 0</translation>
    </message>
    <message>
        <source>Sends 1 in the word after the mode code of counter %1</source>
        <translation>在计数器 %1 的模式代码之后的字中发送 1</translation>
    </message>
    <message>
        <source>Sets bit %1 of the option word of counter %2; the module&apos;s manual says what it does</source>
        <translation>置位计数器 %2 选项字的第 %1 位；其作用见该模块的手册</translation>
    </message>
</context>
<context>
    <name>CQLHDSetView2PG</name>
    <message>
        <source>&amp;Maximum speed (Hz):</source>
        <translation>最高速度 (Hz)(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Base speed (Hz):</source>
        <translation>基底速度 (Hz)(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Jog speed (Hz):</source>
        <translation>点动速度 (Hz)(&amp;J)：</translation>
    </message>
    <message>
        <source>&amp;Homing speed (Hz):</source>
        <translation>回原点速度 (Hz)(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Creep speed (Hz):</source>
        <translation>爬行速度 (Hz)(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Zero signals to home:</source>
        <translation>回原点的零点信号数(&amp;Z)：</translation>
    </message>
    <message>
        <source>Home &amp;position (pulses):</source>
        <translation>原点位置 (脉冲)(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Acceleration time (ms):</source>
        <translation>加速时间 (ms)(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Deceleration time (ms):</source>
        <translation>减速时间 (ms)(&amp;D)：</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1 设置</translation>
    </message>
    <message>
        <source>Pulse output %1</source>
        <translation>脉冲输出 %1</translation>
    </message>
    <message>
        <source>Module %1, pulse output %2: %3 must lie from %4 to %5.</source>
        <translation>模块 %1，脉冲输出 %2：%3 必须在 %4 到 %5 之间。</translation>
    </message>
    <message>
        <source>Choices of pulse output %1</source>
        <translation>脉冲输出 %1 的选择</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Operation bit %1</source>
        <translation>操作位 %1</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>操作(&amp;O)：</translation>
    </message>
    <message>
        <source>Pulse &amp;form:</source>
        <translation>脉冲形式(&amp;F)：</translation>
    </message>
    <message>
        <source>Pulse and direction</source>
        <translation>脉冲加方向</translation>
    </message>
    <message>
        <source>Forward and reverse pulses</source>
        <translation>正转与反转脉冲</translation>
    </message>
    <message>
        <source>A and B phases</source>
        <translation>A/B 相</translation>
    </message>
    <message>
        <source>Option %1:</source>
        <translation>选项 %1：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Module %1, pulse output %2: %3 must be above 0 and at most %4.</source>
        <translation>模块 %1，脉冲输出 %2：%3 必须大于 0 且不超过 %4。</translation>
    </message>
    <message>
        <source>On sets bit %1 of the word that holds the pulse form of output %2; the module&apos;s manual says what it does</source>
        <translation>“开”置位输出 %2 中存放脉冲形式的字的第 %1 位；其作用见该模块的手册</translation>
    </message>
</context>
<context>
    <name>CQLHDSetViewAD</name>
    <message>
        <source>Input channels</source>
        <translation>输入通道</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Zero value</source>
        <translation>零点值</translation>
    </message>
    <message>
        <source>Analog zero</source>
        <translation>零点模拟量</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Analog maximum</source>
        <translation>最大模拟量</translation>
    </message>
    <message>
        <source>Averaging
(samples)</source>
        <translation>平均次数
（采样）</translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <source>Module %1, channel %2: the maximum value must lie from %3 to %4.</source>
        <translation>模块 %1，通道 %2：最大值须在 %3 到 %4 之间。</translation>
    </message>
    <message>
        <source>Module %1, channel %2: the zero value must lie from %3 to %4.</source>
        <translation>模块 %1，通道 %2：零点值须在 %3 到 %4 之间。</translation>
    </message>
</context>
<context>
    <name>CQLHDSetViewDA</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Output channels</source>
        <translation>输出通道</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Zero value</source>
        <translation>零点值</translation>
    </message>
    <message>
        <source>Analog zero</source>
        <translation>零点模拟量</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Analog maximum</source>
        <translation>最大模拟量</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output value</source>
        <translation>输出值</translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <source>Channel %1: the output value must lie from %2 to %3.</source>
        <translation>通道 %1：输出值须在 %2 到 %3 之间。</translation>
    </message>
</context>
<context>
    <name>CQLHDSetViewETH</name>
    <message>
        <source>Ethernet module</source>
        <translation>以太网模块</translation>
    </message>
    <message>
        <source>Protocol of the Ethernet port</source>
        <translation>以太网端口的协议</translation>
    </message>
    <message>
        <source>PLC&apos;s &amp;own protocol</source>
        <translation>PLC 自身协议(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Modbus</source>
        <translation>Modbus(&amp;M)</translation>
    </message>
    <message>
        <source>PLC &amp;link</source>
        <translation>PLC 链接(&amp;L)</translation>
    </message>
    <message>
        <source>Modbus &amp;role:</source>
        <translation>Modbus 角色(&amp;R)：</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>从站</translation>
    </message>
    <message>
        <source>&amp;Station number:</source>
        <translation>站号(&amp;S)：</translation>
    </message>
    <message>
        <source>Modbus &amp;Stations...</source>
        <translation>Modbus 站(&amp;S)...</translation>
    </message>
    <message>
        <source>PLC Link &amp;Settings...</source>
        <translation>PLC 链接设置(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>CQLHDSetViewGM</name>
    <message>
        <source>This module has no settings of its own. The program reaches it through its U words, which the list above shows.</source>
        <translation>此模块没有自己的设置。程序通过其 U 字访问它，U 字范围见上方列表。</translation>
    </message>
</context>
<context>
    <name>CQLHDSetViewLC</name>
    <message>
        <source>Input channels</source>
        <translation>输入通道</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Filter
(samples)</source>
        <translation>滤波
（采样）</translation>
    </message>
    <message>
        <source>Zero value</source>
        <translation>零点值</translation>
    </message>
    <message>
        <source>Analog zero</source>
        <translation>零点模拟量</translation>
    </message>
    <message>
        <source>Full-scale value</source>
        <translation>满量程值</translation>
    </message>
    <message>
        <source>Analog full scale</source>
        <translation>满量程模拟量</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>回路</translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Loop Settings...</source>
        <translation>回路设置...</translation>
    </message>
    <message>
        <source>Module %1, channel %2: the full-scale value must lie from %3 to %4.</source>
        <translation>模块 %1，通道 %2：满量程值须在 %3 到 %4 之间。</translation>
    </message>
    <message>
        <source>Module %1, channel %2: the zero value must lie from %3 to %4.</source>
        <translation>模块 %1，通道 %2：零点值须在 %3 到 %4 之间。</translation>
    </message>
</context>
<context>
    <name>CQLHDSetViewPG</name>
    <message>
        <source>&amp;Maximum speed (Hz):</source>
        <translation>最高速度 (Hz)(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Base speed (Hz):</source>
        <translation>基底速度 (Hz)(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Homing speed (Hz):</source>
        <translation>回原点速度 (Hz)(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Creep speed (Hz):</source>
        <translation>爬行速度 (Hz)(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Acceleration time (ms):</source>
        <translation>加速时间 (ms)(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Deceleration time (ms):</source>
        <translation>减速时间 (ms)(&amp;D)：</translation>
    </message>
    <message>
        <source>Option &amp;3</source>
        <translation>选项 3(&amp;3)</translation>
    </message>
    <message>
        <source>Option &amp;4</source>
        <translation>选项 4(&amp;4)</translation>
    </message>
    <message>
        <source>Pulse generator board</source>
        <translation>脉冲发生板</translation>
    </message>
    <message>
        <source>Input and output</source>
        <translation>输入与输出</translation>
    </message>
    <message>
        <source>&amp;Start input:</source>
        <translation>启动输入(&amp;S)：</translation>
    </message>
    <message>
        <source>Allow an output &amp;element</source>
        <translation>允许输出元件(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Output element Y:</source>
        <translation>输出元件 Y(&amp;O)：</translation>
    </message>
    <message>
        <source>Speeds and times</source>
        <translation>速度与时间</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Choice &amp;A</source>
        <translation>选择 A(&amp;A)</translation>
    </message>
    <message>
        <source>Choice &amp;B</source>
        <translation>选择 B(&amp;B)</translation>
    </message>
    <message>
        <source>Dri&amp;ve the output element</source>
        <translation>驱动输出元件(&amp;V)</translation>
    </message>
    <message>
        <source>%1 cannot be checked now, because the instruction verifier is not available. The output element stays as it was.</source>
        <translation>现在无法检查 %1，因为指令校验器不可用。输出元件保持不变。</translation>
    </message>
    <message>
        <source>%1 cannot be driven by this PLC. Choose another output element.</source>
        <translation>此 PLC 无法驱动 %1。请选择其他输出元件。</translation>
    </message>
    <message>
        <source>Option &amp;5</source>
        <translation>选项 5(&amp;5)</translation>
    </message>
    <message>
        <source>Option &amp;7</source>
        <translation>选项 7(&amp;7)</translation>
    </message>
    <message>
        <source>Sets bit %1 of the board&apos;s first word; the board&apos;s manual says what it does</source>
        <translation>置位该板卡第一个字的第 %1 位；其作用见该板卡的手册</translation>
    </message>
    <message>
        <source>Clears bit %1 of the board&apos;s first word; the board&apos;s manual says what it does</source>
        <translation>清除该板卡第一个字的第 %1 位；其作用见该板卡的手册</translation>
    </message>
</context>
<context>
    <name>CQLHDSetViewRS485</name>
    <message>
        <source>Protocol of the RS485 port</source>
        <translation>RS485 端口的协议</translation>
    </message>
</context>
<context>
    <name>CQLHDSetViewSpec</name>
    <message>
        <source>The main module has no built-in analog channels.</source>
        <translation>主模块没有内置模拟量通道。</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Zero value</source>
        <translation>零点值</translation>
    </message>
    <message>
        <source>Analog zero</source>
        <translation>零点模拟量</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Analog maximum</source>
        <translation>最大模拟量</translation>
    </message>
    <message>
        <source>Analog inputs: %1</source>
        <translation>模拟量输入：%1</translation>
    </message>
    <message>
        <source>Averaging
(samples)</source>
        <translation>平均次数
（采样）</translation>
    </message>
    <message>
        <source>Analog outputs: %1</source>
        <translation>模拟量输出：%1</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output value</source>
        <translation>输出值</translation>
    </message>
    <message>
        <source>Temperature inputs: %1</source>
        <translation>温度输入：%1</translation>
    </message>
    <message>
        <source>Weighing inputs: %1</source>
        <translation>称重输入：%1</translation>
    </message>
    <message>
        <source>Calibration weight</source>
        <translation>校准重量</translation>
    </message>
    <message>
        <source>Module %1, %2 channel %3, %4: enter a value from %5 to %6.</source>
        <translation>模块 %1，%2 通道 %3，%4：请输入 %5 到 %6 之间的数值。</translation>
    </message>
    <message>
        <source>Output %1: the output value must lie from %2 to %3.</source>
        <translation>输出 %1：输出值须在 %2 到 %3 之间。</translation>
    </message>
</context>
<context>
    <name>CQLHDSetViewWT</name>
    <message>
        <source>Weighing channels</source>
        <translation>称重通道</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Full scale</source>
        <translation>满量程</translation>
    </message>
    <message>
        <source>Full-scale value</source>
        <translation>满量程值</translation>
    </message>
    <message>
        <source>Calibration weight</source>
        <translation>校准重量</translation>
    </message>
    <message>
        <source>Averaging
(samples)</source>
        <translation>平均次数
（采样）</translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设定</translation>
    </message>
    <message>
        <source>Gives every channel in use its default settings</source>
        <translation>将每个使用中的通道恢复为默认设置</translation>
    </message>
    <message>
        <source>Channel %1: the sensitivity must lie from %2 to %3.</source>
        <translation>通道 %1：灵敏度必须在 %2 到 %3 之间。</translation>
    </message>
    <message>
        <source>Channel %1: the full-scale value must lie from %2 to %3.</source>
        <translation>通道 %1：满量程值必须在 %2 到 %3 之间。</translation>
    </message>
    <message>
        <source>Channel %1: the calibration weight must lie from %2 to %3.</source>
        <translation>通道 %1：校准重量必须在 %2 到 %3 之间。</translation>
    </message>
</context>
<context>
    <name>CQLHDSetviewRS232</name>
    <message>
        <source>Protocol of the RS232 port</source>
        <translation>RS232 端口的协议</translation>
    </message>
</context>
<context>
    <name>CQMCFieldSelector</name>
    <message>
        <source>First Register</source>
        <translation>首个寄存器</translation>
    </message>
    <message>
        <source>First D register of range %1:</source>
        <translation>范围 %1 的首个 D 寄存器:</translation>
    </message>
    <message>
        <source>Last Register</source>
        <translation>最后寄存器</translation>
    </message>
    <message>
        <source>Last D register of range %1:</source>
        <translation>范围 %1 的最后一个 D 寄存器:</translation>
    </message>
</context>
<context>
    <name>CRangeField</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>请输入 %1 至 %2 之间的整数。</translation>
    </message>
</context>
<context>
    <name>CReadWriteDElementsDlg</name>
    <message>
        <source>Read and Write D Registers</source>
        <translation>读写 D 寄存器</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Display Base</source>
        <translation>显示进制</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>&amp;First register:</source>
        <translation>起始寄存器(&amp;F)：</translation>
    </message>
    <message>
        <source>L&amp;ast register:</source>
        <translation>结束寄存器(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Read from PLC</source>
        <translation>从 PLC 读取(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>载入(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Write to PLC</source>
        <translation>写入 PLC(&amp;W)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open a project first: its PLC model tells which registers there are.</source>
        <translation>请先打开工程：寄存器的范围由工程的 PLC 型号决定。</translation>
    </message>
    <message>
        <source>There is no D%1. This PLC has the registers D%2 to D%3.</source>
        <translation>没有 D%1。此 PLC 的寄存器为 D%2 至 D%3。</translation>
    </message>
    <message>
        <source>Enter the first and the last register.</source>
        <translation>请输入起始寄存器和结束寄存器。</translation>
    </message>
    <message>
        <source>Enter each register as a number or an address, such as 100 or D100.</source>
        <translation>请以编号或地址的形式输入寄存器，例如 100 或 D100。</translation>
    </message>
    <message>
        <source>The last register must not lie before the first.</source>
        <translation>结束寄存器不能小于起始寄存器。</translation>
    </message>
    <message>
        <source>D%1 to D%2 have been read.</source>
        <translation>已读取 D%1 至 D%2。</translation>
    </message>
    <message>
        <source>Reading failed at D%1. Check the connection; the table holds the registers before it.</source>
        <translation>读取 D%1 时失败。请检查连接；表中是在它之前的寄存器。</translation>
    </message>
    <message>
        <source>All registers of the table have been written.</source>
        <translation>表中的寄存器已全部写入。</translation>
    </message>
    <message>
        <source>Writing failed at %1. Check the connection; the rows before it have been written.</source>
        <translation>写入 %1 时失败。请检查连接；在它之前的各行已写入。</translation>
    </message>
    <message>
        <source>Save Registers</source>
        <translation>保存寄存器</translation>
    </message>
    <message>
        <source>The values in %1 will be lost. Overwrite it?</source>
        <translation>%1 中的数值将会丢失。是否覆盖？</translation>
    </message>
    <message>
        <source>The registers cannot be saved to %1:
%2</source>
        <translation>无法把寄存器保存到 %1：
%2</translation>
    </message>
    <message>
        <source>Load Registers</source>
        <translation>载入寄存器</translation>
    </message>
    <message>
        <source>It is damaged, or it is no file of D registers.</source>
        <translation>文件已损坏，或不是 D 寄存器文件。</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.
%2</source>
        <translation>无法载入 %1。
%2</translation>
    </message>
    <message>
        <source>The file has been loaded. Nothing has been written to the PLC yet.</source>
        <translation>文件已载入，尚未写入 PLC。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value of a D register. Enter 0 to 65535, or a form such as 16#FFFF; the register keeps its value.</source>
        <translation>“%1”不是 D 寄存器可以容纳的值。请输入 0 至 65535，或者 16#FFFF 这样的写法；该寄存器保持原值。</translation>
    </message>
</context>
<context>
    <name>CReplacePage</name>
    <message>
        <source>Re&amp;place with:</source>
        <translation>替换为(&amp;P)：</translation>
    </message>
    <message>
        <source>Find &amp;Up</source>
        <translation>向上查找(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>全部替换(&amp;A)</translation>
    </message>
    <message>
        <source>Enter the text to put in its place.</source>
        <translation>请输入用于替换的文本。</translation>
    </message>
    <message>
        <source>The replacement is the same as the text to find. Change one of them.</source>
        <translation>替换内容与查找内容相同。请修改其中之一。</translation>
    </message>
</context>
<context>
    <name>CSFCDoc</name>
    <message>
        <source>Transition Condition</source>
        <translation>转移条件</translation>
    </message>
    <message>
        <source>Ladder of %1</source>
        <translation>%1 的梯形图</translation>
    </message>
    <message>
        <source>No row can be inserted: the chart already uses row %1, its last.</source>
        <translation>无法插入行：功能图已用到最后一行（第 %1 行）。</translation>
    </message>
    <message>
        <source>With &quot;%1&quot; the address would be no step. A step is S and a number.</source>
        <translation>改为“%1”后，该地址不再是步。步由 S 加编号构成。</translation>
    </message>
    <message>
        <source>With &quot;%1&quot; the step would be out of its range, S%2 to S%3.</source>
        <translation>改为“%1”后，该步会超出其范围 S%2 至 S%3。</translation>
    </message>
    <message>
        <source>With &quot;%1&quot; the address would be %2, which the chart already uses.</source>
        <translation>改为“%1”后，地址变为 %2，而功能图中已使用该地址。</translation>
    </message>
</context>
<context>
    <name>CSFCElementDialog</name>
    <message>
        <source>Co&amp;mment:</source>
        <translation>注释(&amp;M)：</translation>
    </message>
    <message>
        <source>Edit &amp;Ladder</source>
        <translation>编辑梯形图(&amp;L)</translation>
    </message>
</context>
<context>
    <name>CSFCFileData</name>
    <message>
        <source>%1, row %2, column %3: %4</source>
        <translation>%1，第 %2 行，第 %3 列：%4</translation>
    </message>
</context>
<context>
    <name>CSFCView</name>
    <message>
        <source>Initial step</source>
        <translation>初始步</translation>
    </message>
    <message>
        <source>Normal step</source>
        <translation>普通步</translation>
    </message>
    <message>
        <source>%1: every number that this PLC has for it is in use.</source>
        <translation>%1：此 PLC 可用的编号已全部用完。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>未找到“%1”。</translation>
    </message>
    <message>
        <source>Elements changed: %1.</source>
        <translation>已修改 %1 个元件。</translation>
    </message>
    <message>
        <source>Sequential function chart</source>
        <translation>顺序功能图</translation>
    </message>
    <message>
        <source>Row %1, Column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>The rows to paste do not fit into the chart here. Choose another row.</source>
        <translation>功能图在此处放不下要粘贴的行。请选择其他行。</translation>
    </message>
    <message>
        <source>The columns to paste do not fit into the chart here. Choose another column.</source>
        <translation>功能图在此处放不下要粘贴的列。请选择其他列。</translation>
    </message>
    <message>
        <source>The elements on the clipboard cannot be read. Copy them again.</source>
        <translation>无法读取剪贴板中的元件。请重新复制。</translation>
    </message>
</context>
<context>
    <name>CSearchPage</name>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>全字匹配(&amp;W)</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>查找内容(&amp;N)：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Enter the text to find.</source>
        <translation>请输入要查找的文本。</translation>
    </message>
</context>
<context>
    <name>CSerialFields</name>
    <message>
        <source>&amp;Default</source>
        <translation>默认值(&amp;D)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>&amp;Baud rate:</source>
        <translation>波特率(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Data bits:</source>
        <translation>数据位(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Parity:</source>
        <translation>校验(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Stop bits:</source>
        <translation>停止位(&amp;S)：</translation>
    </message>
</context>
<context>
    <name>CShapeButton</name>
    <message>
        <source>&amp;Image...</source>
        <translation>图片(&amp;I)...</translation>
    </message>
</context>
<context>
    <name>CSplashWnd</name>
    <message>
        <source>Programming for QL series PLCs</source>
        <translation>QL 系列 PLC 编程软件</translation>
    </message>
</context>
<context>
    <name>CSpreadsheet</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>The file is damaged, or is no .xls workbook (code %1).</source>
        <translation>文件已损坏，或不是 .xls 工作簿（代码 %1）。</translation>
    </message>
    <message>
        <source>The workbook has no sheet named %1.</source>
        <translation>工作簿中没有名为 %1 的工作表。</translation>
    </message>
    <message>
        <source>The sheet %1 is damaged.</source>
        <translation>工作表 %1 已损坏。</translation>
    </message>
    <message>
        <source>A sheet holds at most %1 rows, and a cell %2 characters.</source>
        <translation>一个工作表最多 %1 行，一个单元格最多 %2 个字符。</translation>
    </message>
    <message>
        <source>The first row of the sheet has no column named %1.</source>
        <translation>工作表的第一行中没有名为 %1 的列。</translation>
    </message>
    <message>
        <source>The file is damaged, or is no .xls workbook.</source>
        <translation>文件已损坏，或不是 .xls 工作簿。</translation>
    </message>
</context>
<context>
    <name>CStateSelector</name>
    <message>
        <source>State %1</source>
        <translation>状态 %1</translation>
    </message>
</context>
<context>
    <name>CStationGrid</name>
    <message>
        <source>Station</source>
        <translation>站号</translation>
    </message>
    <message>
        <source>First range from</source>
        <translation>区间 1 起始</translation>
    </message>
    <message>
        <source>First range to</source>
        <translation>区间 1 结束</translation>
    </message>
    <message>
        <source>Second range from</source>
        <translation>区间 2 起始</translation>
    </message>
    <message>
        <source>Second range to</source>
        <translation>区间 2 结束</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>The project lists %1 stations, but the table holds %2. The stations after the first %2 are left out when you press OK.</source>
        <translation>项目列出了 %1 个站，但表格只能容纳 %2 个。按“确定”后，前 %2 个站之后的站将被舍弃。</translation>
    </message>
</context>
<context>
    <name>CStationTable</name>
    <message>
        <source>Link registers: D%1 to D%2</source>
        <translation>链接寄存器：D%1 到 D%2</translation>
    </message>
    <message>
        <source>A register number has digits only.</source>
        <translation>寄存器号只能由数字组成。</translation>
    </message>
    <message>
        <source>Row %1 has registers but no station number. Choose its station, or empty the row.</source>
        <translation>第 %1 行有寄存器但没有站号。请选择站号，或清空该行。</translation>
    </message>
    <message>
        <source>Each station may stand in one row only.</source>
        <translation>每个站号只能出现在一行中。</translation>
    </message>
    <message>
        <source>Each IP address may stand in one row only.</source>
        <translation>每个 IP 地址只能出现在一行中。</translation>
    </message>
    <message>
        <source>The registers of row %1 are wrong. Each range runs from its first to its last register within D%2 to D%3, and its two ranges do not overlap.</source>
        <translation>第 %1 行的寄存器有误。每个区间须在 D%2 到 D%3 之内，从首寄存器到末寄存器，且该行的两个区间不能重叠。</translation>
    </message>
    <message>
        <source>Row %1 has no IP address.</source>
        <translation>第 %1 行没有 IP 地址。</translation>
    </message>
    <message>
        <source>A range holds at most 100 registers.</source>
        <translation>一个区间最多包含 100 个寄存器。</translation>
    </message>
    <message>
        <source>The IP address of row %1 is not valid.</source>
        <translation>第 %1 行的 IP 地址无效。</translation>
    </message>
    <message>
        <source>A range of row %1 overlaps a range of row %2.</source>
        <translation>第 %1 行的区间与第 %2 行的区间重叠。</translation>
    </message>
    <message>
        <source>As station 0 this PLC needs at least one other station in the table.</source>
        <translation>本 PLC 作为 0 号站时，表中至少需要一个其他站。</translation>
    </message>
</context>
<context>
    <name>CStatusPanes</name>
    <message>
        <source>Run state of the PLC</source>
        <translation>PLC 的运行状态</translation>
    </message>
    <message>
        <source>Link to the PLC</source>
        <translation>与 PLC 的连接</translation>
    </message>
    <message>
        <source>Whether new input overwrites or is inserted</source>
        <translation>新输入的内容是改写还是插入</translation>
    </message>
    <message>
        <source>Position of the cursor</source>
        <translation>光标位置</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>改写</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>插入</translation>
    </message>
</context>
<context>
    <name>CTextBaseView</name>
    <message>
        <source>There is no line %1. The last line is %2.</source>
        <translation>没有第 %1 行。最后一行是第 %2 行。</translation>
    </message>
    <message>
        <source>Replacements made: %1</source>
        <translation>已替换 %1 处</translation>
    </message>
    <message>
        <source>Line %1, Column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
</context>
<context>
    <name>CTextFileBase</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
</context>
<context>
    <name>CTextLookFields</name>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>对齐：</translation>
    </message>
</context>
<context>
    <name>CTextPrintJob</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>CTimeoutField</name>
    <message>
        <source>Own &amp;time-out (ms):</source>
        <translation>自定义超时（ms）(&amp;T)：</translation>
    </message>
    <message>
        <source>The time-out must be from %1 to %2 ms.</source>
        <translation>超时时间必须在 %1 至 %2 ms 之间。</translation>
    </message>
</context>
<context>
    <name>CToolWindows</name>
    <message>
        <source>Find and Replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Find in Project</source>
        <translation>在工程中查找</translation>
    </message>
    <message>
        <source>Writing and forcing</source>
        <translation>写入和强制</translation>
    </message>
    <message>
        <source>%1 is not available yet.</source>
        <translation>“%1”尚不可用。</translation>
    </message>
</context>
<context>
    <name>CTransferController</name>
    <message>
        <source>The connected PLC is the model %1, but the program is for the model %2. Change the project&apos;s model and compile it again, or connect the right PLC.</source>
        <translation>连接的 PLC 型号为 %1，而程序适用的型号为 %2。请修改工程的型号并重新编译，或连接正确的 PLC。</translation>
    </message>
    <message>
        <source>The connected PLC is a model that this program does not know (number 16#%1).</source>
        <translation>本软件无法识别所连接 PLC 的型号（编号 16#%1）。</translation>
    </message>
    <message>
        <source>Compile the project again before the download?
No downloads it as it was last compiled, without any later changes.</source>
        <translation>是否在下载前重新编译工程？
选择“否”将下载上次编译的结果，不包含此后的修改。</translation>
    </message>
    <message>
        <source>Download Compiled File</source>
        <translation>下载已编译的文件</translation>
    </message>
    <message>
        <source>Compiled programs (*.ucd)</source>
        <translation>已编译的程序 (*.ucd)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>The project lacks these programs of the PLC, because they could not be read or their names or numbers cannot be used: %1</source>
        <translation>PLC 中的以下程序无法读取，或其名称、编号不可用，因此未加入工程：%1</translation>
    </message>
    <message>
        <source>The PLC has not confirmed the end of online edit, so nothing was downloaded. Disconnect, and then download again.</source>
        <translation>PLC 未确认在线编辑已结束，因此没有下载任何内容。请断开连接后重新下载。</translation>
    </message>
    <message>
        <source>Online edit has ended in the meantime, so nothing was downloaded.</source>
        <translation>在线编辑已在此期间结束，因此没有下载任何内容。</translation>
    </message>
    <message>
        <source>The PLC has not confirmed the end of online edit, so nothing was uploaded. Disconnect, and then upload again.</source>
        <translation>PLC 未确认在线编辑已结束，因此没有上载任何内容。请断开连接后重新上载。</translation>
    </message>
    <message>
        <source>The PLC did not confirm the stop, so nothing was downloaded. It may now be stopped.</source>
        <translation>PLC 未确认停止，因此没有下载任何内容。PLC 现在可能已停止。</translation>
    </message>
    <message>
        <source>Nothing was downloaded, and the PLC, which was running, is now stopped.</source>
        <translation>没有下载任何内容，而原先运行中的 PLC 现在已停止。</translation>
    </message>
    <message>
        <source>The download did not complete, and the PLC, which was running, is now stopped.</source>
        <translation>下载未完成，而原先运行中的 PLC 现在已停止。</translation>
    </message>
    <message>
        <source>The download is complete. The PLC was running before it, and is now stopped.</source>
        <translation>下载已完成。PLC 在下载前处于运行状态，现在已停止。</translation>
    </message>
    <message>
        <source>The download does not change what is forced.</source>
        <translation>下载不会改变强制状态。</translation>
    </message>
    <message>
        <source>An upload opens the PLC&apos;s program as a new project, which cannot be done while monitoring. End monitoring first (Debug &gt; Monitor, Ctrl+M).</source>
        <translation>上载会把 PLC 的程序作为新工程打开，监控期间不能进行。请先结束监控（调试 &gt; 监控，Ctrl+M）。</translation>
    </message>
</context>
<context>
    <name>CUnitExchange</name>
    <message>
        <source>%1 holds no main program, subroutine or interrupt routine.</source>
        <translation>%1 中没有主程序、子程序或中断程序。</translation>
    </message>
    <message>
        <source>%1 cannot be imported: the project has no room for another program of its kind.</source>
        <translation>无法导入 %1：工程中此类程序的数量已达上限。</translation>
    </message>
    <message>
        <source>A ticked row has no name. Enter one.</source>
        <translation>勾选的行中有一行没有名称。请输入名称。</translation>
    </message>
    <message>
        <source>%1 cannot be used as a name.
%2</source>
        <translation>%1 不能用作名称。
%2</translation>
    </message>
    <message>
        <source>The project has a program of another kind named %1. Import under another name.</source>
        <translation>工程中已有名为 %1 的其他类型的程序。请换一个名称导入。</translation>
    </message>
    <message>
        <source>The project already has a program named %1. Replace it?</source>
        <translation>工程中已有名为 %1 的程序。是否替换？</translation>
    </message>
    <message>
        <source>Interrupt %1 already has a routine. Choose another interrupt for the imported one?</source>
        <translation>中断 %1 已有中断程序。是否为导入的程序另选一个中断？</translation>
    </message>
    <message>
        <source>To replace the routine and keep its interrupt, answer Yes and cancel the next window.</source>
        <translation>如要替换该中断程序并保留其中断，请选择“是”，然后在下一个窗口中选择“取消”。</translation>
    </message>
    <message>
        <source>%1 cannot be read.
%2</source>
        <translation>无法读取 %1。
%2</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。是否替换？</translation>
    </message>
    <message>
        <source>%1 cannot be written.
%2</source>
        <translation>无法写入 %1。
%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>CUnitService</name>
    <message>
        <source>This PLC model allows at most %1 main programs.</source>
        <translation>此型号的 PLC 最多允许 %1 个主程序。</translation>
    </message>
    <message>
        <source>This PLC model allows at most %1 subroutines.</source>
        <translation>此型号的 PLC 最多允许 %1 个子程序。</translation>
    </message>
    <message>
        <source>This PLC model allows at most %1 interrupt routines.</source>
        <translation>此型号的 PLC 最多允许 %1 个中断程序。</translation>
    </message>
    <message>
        <source>A project holds at most %1 monitor tables.</source>
        <translation>一个工程最多可有 %1 个监控表。</translation>
    </message>
    <message>
        <source>A project holds at most %1 monitor charts.</source>
        <translation>一个工程最多可有 %1 个监控图。</translation>
    </message>
    <message>
        <source>A project holds at most %1 visual panels.</source>
        <translation>一个工程最多可有 %1 个可视化面板。</translation>
    </message>
</context>
<context>
    <name>CVODuruSet</name>
    <message>
        <source>PLC Link Settings</source>
        <translation>PLC 链接设置</translation>
    </message>
    <message>
        <source>Serial line</source>
        <translation>串行线路</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>&amp;Own station:</source>
        <translation>本站站号(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Link value:</source>
        <translation>链接值(&amp;L)：</translation>
    </message>
    <message>
        <source>Station 0 leads the link and lists the other stations below.</source>
        <translation>0 号站是链接的主站，其他站列在下表中。</translation>
    </message>
</context>
<context>
    <name>CVariableExchange</name>
    <message>
        <source>Import Global Variables</source>
        <translation>导入全局变量</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xls *.XLS)</source>
        <translation>电子表格 (*.xls *.XLS)</translation>
    </message>
    <message>
        <source>Export Global Variables</source>
        <translation>导出全局变量</translation>
    </message>
    <message>
        <source>The variables of %1 cannot be imported:
%2</source>
        <translation>无法导入 %1 中的变量：
%2</translation>
    </message>
    <message>
        <source>The address %1 occurs more than once.</source>
        <translation>地址 %1 重复出现。</translation>
    </message>
    <message>
        <source>%1 is not a valid address.</source>
        <translation>%1 不是有效的地址。</translation>
    </message>
    <message>
        <source>The variables cannot be exported to %1:
%2</source>
        <translation>无法把变量导出到 %1：
%2</translation>
    </message>
    <message>
        <source>OK skips this row. Cancel ends the import and leaves the variable table as it was.</source>
        <translation>“确定”跳过此行。“取消”结束导入，变量表保持原样。</translation>
    </message>
    <message>
        <source>The name of %1 has %2 characters, and a cell of the sheet holds at most %3. Shorten it, and then export again.</source>
        <translation>%1 的名称有 %2 个字符，而工作表的一个单元格最多容纳 %3 个字符。请缩短后再导出。</translation>
    </message>
    <message>
        <source>The comment of %1 (%2) has %3 characters, and a cell of the sheet holds at most %4. Shorten it, and then export again.</source>
        <translation>%1（%2）的注释有 %3 个字符，而工作表的一个单元格最多容纳 %4 个字符。请缩短后再导出。</translation>
    </message>
</context>
<context>
    <name>CVisualPanelCtx</name>
    <message>
        <source>object %1 has the ObjectID of another</source>
        <translation>第 %1 个对象的 ObjectID 与另一个对象相同</translation>
    </message>
    <message>
        <source>the panel holds %1 objects, as many as it can</source>
        <translation>面板已有 %1 个对象，无法再容纳更多</translation>
    </message>
    <message>
        <source>an object has the type &quot;%1&quot;, which no object is made of</source>
        <translation>有一个对象的类型为“%1”，无法创建这种对象</translation>
    </message>
    <message>
        <source>the settings of object %1 (%2) are not valid</source>
        <translation>对象 %1（%2）的设置无效</translation>
    </message>
</context>
<context>
    <name>CVisualPanelDocument</name>
    <message>
        <source>the text is not well-formed XML</source>
        <translation>文本不是格式正确的 XML</translation>
    </message>
    <message>
        <source>it has no element &quot;document&quot;</source>
        <translation>其中没有元素“document”</translation>
    </message>
    <message>
        <source>it has no element &quot;head&quot;</source>
        <translation>其中没有元素“head”</translation>
    </message>
    <message>
        <source>its type is &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>其类型为“%1”，而不是“%2”</translation>
    </message>
    <message>
        <source>an object could not be written</source>
        <translation>有一个对象无法写出</translation>
    </message>
    <message>
        <source>The visual panel could not be read completely: %1.

The objects read before the fault are shown. The project keeps the panel as it was stored until you change it here.</source>
        <translation>无法完整读取可视面板：%1。

已显示出错之前读到的对象。在您于此处修改该面板之前，项目将保留原来存储的面板。</translation>
    </message>
    <message>
        <source>The visual panel could not be saved: %1.

The project keeps the panel as it was stored before.</source>
        <translation>无法保存可视面板：%1。

项目保留之前存储的面板。</translation>
    </message>
</context>
<context>
    <name>CVisualPanelImageLib</name>
    <message>
        <source>The file is damaged or does not hold an image library.</source>
        <translation>文件已损坏，或不是图库文件。</translation>
    </message>
</context>
<context>
    <name>CVisualPanelPane</name>
    <message>
        <source>Visual Panel</source>
        <translation>可视化面板</translation>
    </message>
    <message>
        <source>The clipboard holds no objects of a visual panel that could be pasted. Copy objects of a panel first.</source>
        <translation>剪贴板中没有可以粘贴的可视化面板对象。请先复制面板中的对象。</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>The selection could not be copied: one of its objects could not be written. The clipboard is unchanged.</source>
        <translation>无法复制所选内容：其中一个对象无法写出。剪贴板保持不变。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The panel shows a broken-picture mark where it cannot draw the pictures of these images:
%1

A picture may be damaged, or too large or too complex to draw in time. Load another picture into the image under Image Libraries.</source>
        <translation>面板无法绘制以下图像的图片，已在其位置显示损坏图片标记：
%1

图片可能已损坏，或过大、过于复杂而无法及时绘制。请在“图库”中为该图像载入另一张图片。</translation>
    </message>
    <message>
        <source>The panel cannot draw its pictures: the program PictureMaker is missing from %1 or cannot be run. Install the program again.</source>
        <translation>面板无法绘制其图片：%1 中缺少程序 PictureMaker，或无法运行它。请重新安装程序。</translation>
    </message>
</context>
<context>
    <name>CWindowListDlg</name>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Close Windows</source>
        <translation>关闭窗口(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CWindowManager</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: its editor is not available yet.</source>
        <translation>无法打开“%1”：其编辑器暂不可用。</translation>
    </message>
    <message>
        <source>The program cannot be shown because it has no name.</source>
        <translation>该程序没有名称，无法显示。</translation>
    </message>
</context>
<context>
    <name>CWizardFrame</name>
    <message>
        <source>Enter a name for the subroutine.</source>
        <translation>请输入子程序的名称。</translation>
    </message>
    <message>
        <source>The project already has a unit named &quot;%1&quot;. Choose another name.</source>
        <translation>工程中已有名为“%1”的单元。请另选一个名称。</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>第 %1 步，共 %2 步：%3</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完成(&amp;F)</translation>
    </message>
    <message>
        <source>This PLC model allows at most %1 subroutines, and the project has them all. Delete a subroutine first, or finish the wizard in another project.</source>
        <translation>本 PLC 型号最多允许 %1 个子程序，工程中已全部用完。请先删除一个子程序，或在另一个工程中完成向导。</translation>
    </message>
    <message>
        <source>Subroutine</source>
        <translation>子程序</translation>
    </message>
</context>
<context>
    <name>CWorkspaceCommands</name>
    <message>
        <source>New Interrupt Routine</source>
        <translation>新建中断程序</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>A monitor table, chart or panel is already named %1. Choose another name.</source>
        <translation>已有名为 %1 的监控表、监控图或面板。请换一个名称。</translation>
    </message>
    <message>
        <source>Delete %1? This cannot be undone.</source>
        <translation>是否删除 %1？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Modules cannot be added while the PLC is monitored. Stop monitoring first.</source>
        <translation>监控 PLC 期间不能添加模块。请先停止监控。</translation>
    </message>
    <message>
        <source>Project Protection</source>
        <translation>工程保护</translation>
    </message>
    <message>
        <source>The protection password is wrong.</source>
        <translation>保护密码错误。</translation>
    </message>
</context>
<context>
    <name>CWorkspacePane</name>
    <message>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Module Catalogue</source>
        <translation>模块目录</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>指令</translation>
    </message>
</context>
<context>
    <name>CXColorButton</name>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;New Project...</source>
        <translation>新建工程(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open Project...</source>
        <translation>打开工程(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Close Project</source>
        <translation>关闭工程(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>保存工程(&amp;S)</translation>
    </message>
    <message>
        <source>Save Project &amp;As...</source>
        <translation>工程另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Store Window in Project</source>
        <translation>将当前窗口存入工程(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Import Programs...</source>
        <translation>导入程序(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Programs...</source>
        <translation>导出程序(&amp;E)...</translation>
    </message>
    <message>
        <source>Import &amp;Variables...</source>
        <translation>导入变量(&amp;V)...</translation>
    </message>
    <message>
        <source>Export Varia&amp;bles...</source>
        <translation>导出变量(&amp;B)...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>打印设置(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>打印预览(&amp;W)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Paste Inserting Ro&amp;ws</source>
        <translation>插入行并粘贴(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>替换(&amp;E)...</translation>
    </message>
    <message>
        <source>Find in Pro&amp;ject...</source>
        <translation>在工程中查找(&amp;J)...</translation>
    </message>
    <message>
        <source>&amp;Go to Line...</source>
        <translation>转到行(&amp;G)...</translation>
    </message>
    <message>
        <source>Appe&amp;nd Row</source>
        <translation>追加行(&amp;N)</translation>
    </message>
    <message>
        <source>De&amp;lete Rows</source>
        <translation>删除行(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation>插入行(&amp;I)</translation>
    </message>
    <message>
        <source>Insert Row &amp;Below</source>
        <translation>在下方插入行(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Overwrite Mode</source>
        <translation>改写模式(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Toggle Bookmark</source>
        <translation>切换书签(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Next Bookmark</source>
        <translation>下一个书签(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous Bookmark</source>
        <translation>上一个书签(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clear Bookmarks</source>
        <translation>清除书签(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Symbols Instead of Addresses</source>
        <translation>以符号代替地址(&amp;S)</translation>
    </message>
    <message>
        <source>Line &amp;Numbers</source>
        <translation>行号(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;No Comments</source>
        <translation>不显示注释(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Two Comment Lines</source>
        <translation>两行注释(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Four Comment Lines</source>
        <translation>四行注释(&amp;F)</translation>
    </message>
    <message>
        <source>Convert to I&amp;nstruction List</source>
        <translation>转换为指令表(&amp;N)</translation>
    </message>
    <message>
        <source>Convert to &amp;Ladder</source>
        <translation>转换为梯形图(&amp;L)</translation>
    </message>
    <message>
        <source>Convert to S&amp;FC</source>
        <translation>转换为顺序功能图(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>工作区(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>输出(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Normally &amp;Open Contact...</source>
        <translation>常开触点(&amp;O)...</translation>
    </message>
    <message>
        <source>Normally &amp;Closed Contact...</source>
        <translation>常闭触点(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Rising-Edge Contact...</source>
        <translation>上升沿触点(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Falling-Edge Contact...</source>
        <translation>下降沿触点(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Parallel Contact...</source>
        <translation>并联触点(&amp;P)...</translation>
    </message>
    <message>
        <source>Co&amp;mparison...</source>
        <translation>比较触点(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Step Contact...</source>
        <translation>步进触点(&amp;S)...</translation>
    </message>
    <message>
        <source>Coi&amp;l...</source>
        <translation>线圈(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Instruction...</source>
        <translation>指令(&amp;I)...</translation>
    </message>
    <message>
        <source>Subroutine C&amp;all...</source>
        <translation>调用子程序(&amp;A)...</translation>
    </message>
    <message>
        <source>Rising Edge of Power Flow (E&amp;U)</source>
        <translation>能流上升沿 EU(&amp;U)</translation>
    </message>
    <message>
        <source>Falling Edge of Power Flow (E&amp;D)</source>
        <translation>能流下降沿 ED(&amp;D)</translation>
    </message>
    <message>
        <source>I&amp;nvert Power Flow</source>
        <translation>能流取反(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line</source>
        <translation>横线(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Vertical Line</source>
        <translation>竖线(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Insert Horizontal Line</source>
        <translation>插入横线(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Erase Vertical Line</source>
        <translation>删除竖线(&amp;E)</translation>
    </message>
    <message>
        <source>Erase Line to the &amp;Left</source>
        <translation>删除左侧连线(&amp;L)</translation>
    </message>
    <message>
        <source>Erase Line &amp;Above</source>
        <translation>删除上方连线(&amp;A)</translation>
    </message>
    <message>
        <source>Erase Lines with the &amp;Mouse</source>
        <translation>用鼠标擦除连线(&amp;M)</translation>
    </message>
    <message>
        <source>Commen&amp;t Line...</source>
        <translation>注释行(&amp;T)...</translation>
    </message>
    <message>
        <source>Comment on &amp;Elements...</source>
        <translation>元件注释(&amp;E)...</translation>
    </message>
    <message>
        <source>Normally &amp;Open</source>
        <translation>常开(&amp;O)</translation>
    </message>
    <message>
        <source>Normally &amp;Closed</source>
        <translation>常闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Rising Edge</source>
        <translation>上升沿(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Falling Edge</source>
        <translation>下降沿(&amp;F)</translation>
    </message>
    <message>
        <source>Show Element as Comment</source>
        <translation>将元件显示为注释</translation>
    </message>
    <message>
        <source>Show Element Normally</source>
        <translation>正常显示元件</translation>
    </message>
    <message>
        <source>Show Selection as Comment</source>
        <translation>将所选内容显示为注释</translation>
    </message>
    <message>
        <source>Show Selection Normally</source>
        <translation>正常显示所选内容</translation>
    </message>
    <message>
        <source>Overwrite Mode</source>
        <translation>改写模式</translation>
    </message>
    <message>
        <source>Align Outputs Automatically</source>
        <translation>自动对齐输出</translation>
    </message>
    <message>
        <source>Remove Empty Rows When Aligning</source>
        <translation>对齐时删除空行</translation>
    </message>
    <message>
        <source>&amp;Initial Step</source>
        <translation>初始步(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>步(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Transition</source>
        <translation>转移条件(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>跳转(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ladder Block</source>
        <translation>梯形图块(&amp;L)</translation>
    </message>
    <message>
        <source>Selection &amp;Divergence</source>
        <translation>选择分支(&amp;D)</translation>
    </message>
    <message>
        <source>Selection &amp;Convergence</source>
        <translation>选择汇合(&amp;C)</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Divergence</source>
        <translation>并行分支(&amp;M)</translation>
    </message>
    <message>
        <source>Simultaneous C&amp;onvergence</source>
        <translation>并行汇合(&amp;O)</translation>
    </message>
    <message>
        <source>Branch Do&amp;wnward</source>
        <translation>向下分支(&amp;W)</translation>
    </message>
    <message>
        <source>Branch &amp;Upward</source>
        <translation>向上分支(&amp;U)</translation>
    </message>
    <message>
        <source>Element &amp;Properties...</source>
        <translation>元件属性(&amp;P)...</translation>
    </message>
    <message>
        <source>Add &amp;Main Program</source>
        <translation>添加主程序(&amp;M)</translation>
    </message>
    <message>
        <source>Add &amp;Subroutine</source>
        <translation>添加子程序(&amp;S)</translation>
    </message>
    <message>
        <source>Add &amp;Interrupt Routines...</source>
        <translation>添加中断程序(&amp;I)...</translation>
    </message>
    <message>
        <source>Add Monitor &amp;Table</source>
        <translation>添加监控表(&amp;T)</translation>
    </message>
    <message>
        <source>Add Monitor &amp;Chart</source>
        <translation>添加监控图(&amp;C)</translation>
    </message>
    <message>
        <source>Add &amp;Visual Panel</source>
        <translation>添加可视化面板(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>重命名(&amp;R)...</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>下移(&amp;N)</translation>
    </message>
    <message>
        <source>Remove &amp;Module</source>
        <translation>移除模块(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Find in Project...</source>
        <translation>在工程中查找(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Enter Protection Password...</source>
        <translation>输入保护密码(&amp;E)...</translation>
    </message>
    <message>
        <source>Set &amp;Protection Password...</source>
        <translation>设置保护密码(&amp;P)...</translation>
    </message>
    <message>
        <source>Compile &amp;This Program</source>
        <translation>编译当前程序(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Compile Project</source>
        <translation>编译工程(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Download to PLC...</source>
        <translation>下载到 PLC(&amp;D)...</translation>
    </message>
    <message>
        <source>Download, Run &amp;and Monitor</source>
        <translation>下载、运行并监控(&amp;A)</translation>
    </message>
    <message>
        <source>Download Compiled &amp;File...</source>
        <translation>下载已编译的文件(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Upload from PLC...</source>
        <translation>从 PLC 上载(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Information...</source>
        <translation>PLC 信息(&amp;I)...</translation>
    </message>
    <message>
        <source>Cloc&amp;k...</source>
        <translation>时钟(&amp;K)...</translation>
    </message>
    <message>
        <source>Clear &amp;Program...</source>
        <translation>清除程序(&amp;P)...</translation>
    </message>
    <message>
        <source>Clear &amp;Data Block...</source>
        <translation>清除数据块(&amp;D)...</translation>
    </message>
    <message>
        <source>Clear E&amp;lements...</source>
        <translation>清除元件值(&amp;L)...</translation>
    </message>
    <message>
        <source>Clear &amp;Errors</source>
        <translation>清除错误(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Restart...</source>
        <translation>重启(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Format...</source>
        <translation>格式化(&amp;F)...</translation>
    </message>
    <message>
        <source>Restore Factory &amp;Settings...</source>
        <translation>恢复出厂设置(&amp;S)...</translation>
    </message>
    <message>
        <source>Co&amp;mmunication Settings...</source>
        <translation>通信设置(&amp;M)...</translation>
    </message>
    <message>
        <source>Disco&amp;nnect</source>
        <translation>断开连接(&amp;N)</translation>
    </message>
    <message>
        <source>Set IP Address over &amp;Serial Link...</source>
        <translation>通过串口设置 IP 地址(&amp;S)...</translation>
    </message>
    <message>
        <source>Set IP Address over &amp;Network...</source>
        <translation>通过网络设置 IP 地址(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>监控(&amp;M)</translation>
    </message>
    <message>
        <source>Online &amp;Edit</source>
        <translation>在线编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Monitor Without &amp;Compiling</source>
        <translation>监控前不编译(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Write Values...</source>
        <translation>写入数值(&amp;W)...</translation>
    </message>
    <message>
        <source>Write O&amp;N</source>
        <translation>写入 ON(&amp;N)</translation>
    </message>
    <message>
        <source>Write OF&amp;F</source>
        <translation>写入 OFF(&amp;F)</translation>
    </message>
    <message>
        <source>Write &amp;Rising Edge</source>
        <translation>写入上升沿(&amp;R)</translation>
    </message>
    <message>
        <source>Write Fa&amp;lling Edge</source>
        <translation>写入下降沿(&amp;L)</translation>
    </message>
    <message>
        <source>F&amp;orce...</source>
        <translation>强制(&amp;O)...</translation>
    </message>
    <message>
        <source>Release Force...</source>
        <translation>取消强制...</translation>
    </message>
    <message>
        <source>Release &amp;All Forces</source>
        <translation>取消全部强制(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Show Forced Elements...</source>
        <translation>显示已强制的元件(&amp;S)...</translation>
    </message>
    <message>
        <source>Read and Write &amp;D Registers...</source>
        <translation>读写 D 寄存器(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>二进制(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>十进制(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>十六进制(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Fill Down</source>
        <translation>向下填充(&amp;F)</translation>
    </message>
    <message>
        <source>Fill Down with Following Addresses</source>
        <translation>按地址递增向下填充</translation>
    </message>
    <message>
        <source>Force Selected Rows</source>
        <translation>强制所选行</translation>
    </message>
    <message>
        <source>Release All Forces</source>
        <translation>取消全部强制</translation>
    </message>
    <message>
        <source>Release Selected Rows</source>
        <translation>取消所选行的强制</translation>
    </message>
    <message>
        <source>Show Forced Elements...</source>
        <translation>显示已强制的元件...</translation>
    </message>
    <message>
        <source>Write All New Values</source>
        <translation>写入全部新值</translation>
    </message>
    <message>
        <source>&amp;Write Selected Rows</source>
        <translation>写入所选行(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;PID Wizard...</source>
        <translation>PID 向导(&amp;P)...</translation>
    </message>
    <message>
        <source>P&amp;ulse Output Wizard...</source>
        <translation>脉冲输出向导(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Temperature PID Wizard...</source>
        <translation>温控 PID 向导(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>计算器(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Modbus Address Calculator</source>
        <translation>Modbus 地址计算器(&amp;M)</translation>
    </message>
    <message>
        <source>On-Screen &amp;Keyboard</source>
        <translation>屏幕键盘(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Auto-Save...</source>
        <translation>自动保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
    <message>
        <source>Close &amp;Others</source>
        <translation>关闭其他窗口(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Dock</source>
        <translation>停靠(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Float</source>
        <translation>浮动(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Tabbed Document</source>
        <translation>标签页式文档(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Windows...</source>
        <translation>窗口(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Help on This &amp;Window</source>
        <translation>当前窗口的帮助(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About RERadovevuza</source>
        <translation>关于 RERadovevuza(&amp;A)</translation>
    </message>
    <message>
        <source>Show Time &amp;Descriptions</source>
        <translation>显示时间描述(&amp;D)</translation>
    </message>
    <message>
        <source>Next &amp;Grid Style</source>
        <translation>切换网格样式(&amp;G)</translation>
    </message>
    <message>
        <source>Bring Description to &amp;Front</source>
        <translation>将描述置于最前(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Delete Description</source>
        <translation>删除描述(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Add Description Here...</source>
        <translation>在此添加描述(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit Description...</source>
        <translation>编辑描述(&amp;E)...</translation>
    </message>
    <message>
        <source>Discard Samples &amp;After This Time...</source>
        <translation>丢弃此时间之后的采样(&amp;A)...</translation>
    </message>
    <message>
        <source>Discard Samples &amp;Before This Time...</source>
        <translation>丢弃此时间之前的采样(&amp;B)...</translation>
    </message>
    <message>
        <source>Values of Selected &amp;Curve Only</source>
        <translation>仅限选中曲线的数值(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;Value Axis</source>
        <translation>显示数值轴(&amp;V)</translation>
    </message>
    <message>
        <source>Fit &amp;Each Curve</source>
        <translation>逐条曲线适应(&amp;E)</translation>
    </message>
    <message>
        <source>Fit All Curves to One &amp;Range</source>
        <translation>所有曲线适应同一范围(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Stack Curves in Bands</source>
        <translation>曲线分带排列(&amp;S)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom In &amp;Time</source>
        <translation>放大时间(&amp;T)</translation>
    </message>
    <message>
        <source>Zoom In &amp;Values</source>
        <translation>放大数值(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom In Values of &amp;Selected Curve</source>
        <translation>放大选中曲线的数值(&amp;S)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom Out T&amp;ime</source>
        <translation>缩小时间(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom Out V&amp;alues</source>
        <translation>缩小数值(&amp;A)</translation>
    </message>
    <message>
        <source>Zoom Out Values of S&amp;elected Curve</source>
        <translation>缩小选中曲线的数值(&amp;E)</translation>
    </message>
    <message>
        <source>C&amp;lear Samples</source>
        <translation>清除采样(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Delete Curve</source>
        <translation>删除曲线(&amp;D)</translation>
    </message>
    <message>
        <source>Curve &amp;Properties...</source>
        <translation>曲线属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Time Axis...</source>
        <translation>时间轴(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>重置统计(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Follow Now</source>
        <translation>跟随当前时间(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export Chart...</source>
        <translation>导出图表(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import Chart...</source>
        <translation>导入图表(&amp;I)...</translation>
    </message>
    <message>
        <source>Move Curve Do&amp;wn</source>
        <translation>曲线下移(&amp;W)</translation>
    </message>
    <message>
        <source>Move Curve &amp;Up</source>
        <translation>曲线上移(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Add Curve...</source>
        <translation>添加曲线(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Write Value...</source>
        <translation>写入值(&amp;W)...</translation>
    </message>
    <message>
        <source>Add Curve from PLC T&amp;race...</source>
        <translation>从 PLC 跟踪数据添加曲线(&amp;R)...</translation>
    </message>
    <message>
        <source>400 %</source>
        <translation>400 %</translation>
    </message>
    <message>
        <source>300 %</source>
        <translation>300 %</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>50 %</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>25 %</source>
        <translation>25 %</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Static Text</source>
        <translation>静态文本</translation>
    </message>
    <message>
        <source>Static Image</source>
        <translation>静态图片</translation>
    </message>
    <message>
        <source>Bit Lamp</source>
        <translation>位指示灯</translation>
    </message>
    <message>
        <source>Word Lamp</source>
        <translation>字指示灯</translation>
    </message>
    <message>
        <source>Toggle Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>棒图</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Freehand Line</source>
        <translation>手绘线</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>圆弧</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>扇形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Horizontal Centres</source>
        <translation>水平居中对齐</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align Vertical Centres</source>
        <translation>垂直居中对齐</translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation>相同宽度</translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation>相同高度</translation>
    </message>
    <message>
        <source>Same Size</source>
        <translation>相同大小</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>水平均匀分布</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>垂直均匀分布</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Nudge Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Nudge Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Nudge Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Nudge Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Bottom Edge Down</source>
        <translation>下边向下</translation>
    </message>
    <message>
        <source>Right Edge Left</source>
        <translation>右边向左</translation>
    </message>
    <message>
        <source>Right Edge Right</source>
        <translation>右边向右</translation>
    </message>
    <message>
        <source>Bottom Edge Up</source>
        <translation>下边向上</translation>
    </message>
    <message>
        <source>Panel &amp;Properties...</source>
        <translation>画面属性(&amp;P)...</translation>
    </message>
    <message>
        <source>Image &amp;Libraries...</source>
        <translation>图库(&amp;L)...</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>显示网格(&amp;G)</translation>
    </message>
    <message>
        <source>S&amp;nap to Grid</source>
        <translation>对齐网格(&amp;N)</translation>
    </message>
    <message>
        <source>Show Object &amp;Frames</source>
        <translation>显示对象边框(&amp;F)</translation>
    </message>
    <message>
        <source>Remove Last &amp;Point</source>
        <translation>删除最后一点(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Edit Panel</source>
        <translation>编辑面板(&amp;E)</translation>
    </message>
</context>
<context>
    <name>DownloadOption</name>
    <message>
        <source>Bound to one PLC</source>
        <translation>绑定到指定的 PLC</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>下载密码</translation>
    </message>
    <message>
        <source>Upload password</source>
        <translation>上载密码</translation>
    </message>
    <message>
        <source>Monitor password</source>
        <translation>监控密码</translation>
    </message>
    <message>
        <source>Project password</source>
        <translation>工程密码</translation>
    </message>
    <message>
        <source>Protection bit 1 of the option word</source>
        <translation>选项字保护位 1</translation>
    </message>
    <message>
        <source>Protection bit 4 of the option word</source>
        <translation>选项字保护位 4</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is not a file but a folder, a device or a pipe.</source>
        <translation>%1 不是文件，而是文件夹、设备或管道。</translation>
    </message>
    <message>
        <source>%1 has %2 bytes, more than such a file can hold (%3 bytes).</source>
        <translation>%1 有 %2 字节，超过此类文件所能容纳的大小（%3 字节）。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, or no longer exists.</source>
        <translation>文件夹 %1 不存在或已不存在。</translation>
    </message>
    <message>
        <source>The disk or share that holds %1 is read-only.</source>
        <translation>存放 %1 的磁盘或共享是只读的。</translation>
    </message>
    <message>
        <source>You may not create files in the folder %1.</source>
        <translation>您无权在文件夹 %1 中创建文件。</translation>
    </message>
    <message>
        <source>The file %1 is write-protected.</source>
        <translation>文件 %1 受写保护。</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>&amp;Plain</source>
        <translation>简洁(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>经典(&amp;C)</translation>
    </message>
    <message>
        <source>Pap&amp;er</source>
        <translation>纸白(&amp;E)</translation>
    </message>
    <message>
        <source>Sa&amp;nd</source>
        <translation>沙色(&amp;N)</translation>
    </message>
    <message>
        <source>S&amp;ky</source>
        <translation>天蓝(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>蓝色(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Aqua</source>
        <translation>水绿(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Frost</source>
        <translation>霜白(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Lavender</source>
        <translation>淡紫(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Silver</source>
        <translation>银色(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Graphite</source>
        <translation>石墨(&amp;G)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Recent Projects</source>
        <translation>最近的工程(&amp;R)</translation>
    </message>
    <message>
        <source>Sa&amp;mple Projects</source>
        <translation>示例工程(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>书签(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>窗格(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Tool Bars</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>外观(&amp;L)</translation>
    </message>
    <message>
        <source>Element &amp;Comments</source>
        <translation>元件注释(&amp;C)</translation>
    </message>
    <message>
        <source>P&amp;roject</source>
        <translation>工程(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ladder</source>
        <translation>梯形图(&amp;L)</translation>
    </message>
    <message>
        <source>Lin&amp;es</source>
        <translation>连线(&amp;E)</translation>
    </message>
    <message>
        <source>Chan&amp;ge Contact To</source>
        <translation>将触点改为(&amp;G)</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>&amp;SFC</source>
        <translation>顺序功能图(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;PLC</source>
        <translation>&amp;PLC</translation>
    </message>
    <message>
        <source>Maint&amp;enance</source>
        <translation>维护(&amp;E)</translation>
    </message>
    <message>
        <source>I&amp;P Address</source>
        <translation>IP 地址(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>调试(&amp;D)</translation>
    </message>
    <message>
        <source>Monitor &amp;Table</source>
        <translation>监控表(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>PLC</source>
        <translation>PLC</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>梯形图</translation>
    </message>
    <message>
        <source>SFC</source>
        <translation>顺序功能图</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>缩放(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;I/O Modules</source>
        <translation>I/O 模块(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Special Modules</source>
        <translation>特殊模块(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Communication Boards</source>
        <translation>通信板(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Hardware</source>
        <translation>硬件(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Append Module</source>
        <translation>追加模块(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Insert Module</source>
        <translation>插入模块(&amp;I)</translation>
    </message>
    <message>
        <source>P&amp;anel</source>
        <translation>面板(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>绘制(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>对齐(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>层次(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Nudge and Size</source>
        <translation>微调位置和大小(&amp;N)</translation>
    </message>
    <message>
        <source>Panel Layout</source>
        <translation>面板布局</translation>
    </message>
    <message>
        <source>I/O Modules</source>
        <translation>I/O 模块</translation>
    </message>
    <message>
        <source>Special Modules</source>
        <translation>特殊模块</translation>
    </message>
    <message>
        <source>Communication Boards</source>
        <translation>通信板</translation>
    </message>
</context>
<context>
    <name>NetworkEntry</name>
    <message>
        <source>Enter the UDP port.</source>
        <translation>请输入 UDP 端口。</translation>
    </message>
    <message>
        <source>%1 is not a UDP port. Enter a number from 0 to 65535.</source>
        <translation>%1 不是 UDP 端口。请输入 0 至 65535 之间的数。</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not valid. Enter four numbers from 0 to 255 with points between them.</source>
        <translation>%1：“%2”无效。请输入四个 0 至 255 之间的数，以点分隔。</translation>
    </message>
</context>
<context>
    <name>OutputModes</name>
    <message>
        <source>All outputs &amp;off</source>
        <translation>所有输出断开(&amp;O)</translation>
    </message>
    <message>
        <source>All outputs &amp;keep their state</source>
        <translation>所有输出保持状态(&amp;K)</translation>
    </message>
    <message>
        <source>The &amp;ticked outputs keep their state, the others go off</source>
        <translation>勾选的输出保持状态，其余断开(&amp;T)</translation>
    </message>
</context>
<context>
    <name>Parity</name>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>PNG picture</source>
        <translation>PNG 图片</translation>
    </message>
    <message>
        <source>JPEG picture</source>
        <translation>JPEG 图片</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>位图</translation>
    </message>
    <message>
        <source>GIF picture</source>
        <translation>GIF 图片</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG 矢量图</translation>
    </message>
</context>
<context>
    <name>PlcCalls</name>
    <message>
        <source>The password cannot be checked, because the connection to the PLC is not open.</source>
        <translation>尚未与 PLC 建立连接，无法验证密码。</translation>
    </message>
    <message>
        <source>%1: the PLC does not reply to the password check. Check its power and the cable.</source>
        <translation>%1：验证密码时 PLC 无应答。请检查其电源和电缆。</translation>
    </message>
    <message>
        <source>%1: the password check failed. Try again.</source>
        <translation>%1：密码验证失败。请重试。</translation>
    </message>
    <message>
        <source>%1: the password is wrong, so the PLC refuses access.</source>
        <translation>%1：密码错误，PLC 拒绝访问。</translation>
    </message>
    <message>
        <source>Reading the PLC&apos;s clock</source>
        <translation>正在读取 PLC 时钟</translation>
    </message>
    <message>
        <source>Setting the PLC&apos;s clock</source>
        <translation>正在设置 PLC 时钟</translation>
    </message>
    <message>
        <source>Starting the PLC</source>
        <translation>正在启动 PLC</translation>
    </message>
    <message>
        <source>Stopping the PLC</source>
        <translation>正在停止 PLC</translation>
    </message>
    <message>
        <source>Forcing elements</source>
        <translation>正在强制元件</translation>
    </message>
    <message>
        <source>Releasing forced elements</source>
        <translation>正在解除强制元件</translation>
    </message>
    <message>
        <source>Writing elements</source>
        <translation>正在写入元件</translation>
    </message>
    <message>
        <source>Finishing the download</source>
        <translation>正在结束下载</translation>
    </message>
    <message>
        <source>Reading the PLC&apos;s information</source>
        <translation>正在读取 PLC 信息</translation>
    </message>
    <message>
        <source>Reading the PLC&apos;s state</source>
        <translation>正在读取 PLC 状态</translation>
    </message>
    <message>
        <source>Reading registers</source>
        <translation>正在读取寄存器</translation>
    </message>
    <message>
        <source>Comparing the PLC&apos;s program</source>
        <translation>正在比较 PLC 中的程序</translation>
    </message>
    <message>
        <source>Checking the password</source>
        <translation>正在校验密码</translation>
    </message>
    <message>
        <source>Reading the PLC&apos;s port settings</source>
        <translation>正在读取 PLC 的端口设置</translation>
    </message>
    <message>
        <source>Writing the PLC&apos;s port settings</source>
        <translation>正在写入 PLC 的端口设置</translation>
    </message>
    <message>
        <source>Reading the PLC&apos;s network settings</source>
        <translation>正在读取 PLC 的网络设置</translation>
    </message>
    <message>
        <source>Asking whether the PLC answers</source>
        <translation>正在询问 PLC 是否应答</translation>
    </message>
    <message>
        <source>Sending a command to the PLC</source>
        <translation>正在向 PLC 发送命令</translation>
    </message>
    <message>
        <source>%1: waiting for the PLC... press Ctrl+B to stop.</source>
        <translation>%1：正在等待 PLC... 按 Ctrl+B 停止。</translation>
    </message>
</context>
<context>
    <name>PlcContext</name>
    <message>
        <source>This function is not available yet.</source>
        <translation>此功能暂不可用。</translation>
    </message>
</context>
<context>
    <name>PlcStatus</name>
    <message>
        <source>UDP %1, port %2</source>
        <translation>UDP %1，端口 %2</translation>
    </message>
    <message>
        <source>COM%1: %2 baud, parity %3, %4 data bits, %5 stop</source>
        <translation>COM%1：%2 bps，校验 %3，%4 数据位，%5 停止位</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Not monitoring</source>
        <translation>未监控</translation>
    </message>
    <message>
        <source>PLC stopped</source>
        <translation>PLC 已停止</translation>
    </message>
    <message>
        <source>PLC running</source>
        <translation>PLC 运行中</translation>
    </message>
    <message>
        <source>%1 (%2 forced)</source>
        <translation>%1（已强制 %2 个元件）</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>&quot;%1&quot; could not be printed. Check the printer or the output file.</source>
        <translation>无法打印“%1”。请检查打印机或输出文件。</translation>
    </message>
</context>
<context>
    <name>ProjectPaths</name>
    <message>
        <source>interrupted save</source>
        <translation>中断的保存</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Not until the operation under way has ended. Ctrl+B cancels a wait for the PLC.</source>
        <translation>须等正在进行的操作结束。按 Ctrl+B 可取消对 PLC 的等待。</translation>
    </message>
    <message>
        <source>Not while monitoring. End monitoring first (Debug &gt; Monitor, Ctrl+M).</source>
        <translation>监控期间不可用。请先结束监控（调试 &gt; 监控，Ctrl+M）。</translation>
    </message>
    <message>
        <source>Open or create a project first (File &gt; Open Project, Ctrl+O, or File &gt; New Project, Ctrl+N).</source>
        <translation>请先打开或新建工程（文件 &gt; 打开工程，Ctrl+O；或 文件 &gt; 新建工程，Ctrl+N）。</translation>
    </message>
</context>
<context>
    <name>RegisterValues</name>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Unsigned decimal</source>
        <translation>无符号十进制</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八进制</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
</context>
<context>
    <name>TableFunctions</name>
    <message>
        <source>There is no line %1. The table ends at line %2.</source>
        <translation>没有第 %1 行。表格的最后一行是第 %2 行。</translation>
    </message>
</context>
<context>
    <name>UserCode</name>
    <message>
        <source>The compiled program &quot;%1&quot; is missing or damaged, or its folder cannot be written. Compile the project again.</source>
        <translation>已编译的程序“%1”缺失或已损坏，或其所在文件夹不可写。请重新编译工程。</translation>
    </message>
</context>
<context>
    <name>ValueCheck</name>
    <message>
        <source>&quot;%1&quot; is no valid %2 value. Enter a whole number, such as 100 or 16#64.</source>
        <translation>“%1”不是有效的 %2 值。请输入整数，例如 100 或 16#64。</translation>
    </message>
    <message>
        <source>This register takes only values from %1 to %2.</source>
        <translation>此寄存器的值只能在 %1 至 %2 之间。</translation>
    </message>
    <message>
        <source>A value of type %3 must lie between %1 and %2.</source>
        <translation>%3 类型的值必须在 %1 至 %2 之间。</translation>
    </message>
    <message>
        <source>The value is empty. Enter one.</source>
        <translation>值为空。请输入一个值。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no valid BOOL value. Choose ON or OFF.</source>
        <translation>“%1”不是有效的 BOOL 值。请选择 ON 或 OFF。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no valid REAL value. Enter a number, such as 12.5.</source>
        <translation>“%1”不是有效的 REAL 值。请输入数值，例如 12.5。</translation>
    </message>
</context>
</TS>
