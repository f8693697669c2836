<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CFieldProbeDlg</name>
    <message>
        <source>Addresses of bit elements</source>
        <translation>位元件的地址</translation>
    </message>
    <message>
        <source>Addresses of word elements</source>
        <translation>字元件的地址</translation>
    </message>
    <message>
        <source>Reading coils (function 1)</source>
        <translation>读线圈（功能码 1）</translation>
    </message>
    <message>
        <source>Reading registers (function 3)</source>
        <translation>读寄存器（功能码 3）</translation>
    </message>
    <message>
        <source>Writing coils (functions 5 and 15)</source>
        <translation>写线圈（功能码 5 和 15）</translation>
    </message>
    <message>
        <source>Writing registers (functions 6 and 16)</source>
        <translation>写寄存器（功能码 6 和 16）</translation>
    </message>
    <message>
        <source>Vendor functions (18 and 65 to 68)</source>
        <translation>厂商功能码（18、65～68）</translation>
    </message>
    <message>
        <source>Exception replies</source>
        <translation>异常应答</translation>
    </message>
    <message>
        <source>FieldProbe - Modbus Address Calculator</source>
        <translation>FieldProbe - Modbus 地址计算器</translation>
    </message>
    <message>
        <source>From element to address</source>
        <translation>由元件求地址</translation>
    </message>
    <message>
        <source>Coil:</source>
        <translation>线圈：</translation>
    </message>
    <message>
        <source>Register:</source>
        <translation>寄存器：</translation>
    </message>
    <message>
        <source>&amp;Bit element:</source>
        <translation>位元件(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Word element:</source>
        <translation>字元件(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Coil (bit)</source>
        <translation>线圈（位）(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Register (word)</source>
        <translation>寄存器（字）(&amp;R)</translation>
    </message>
    <message>
        <source>From address to element</source>
        <translation>由地址求元件</translation>
    </message>
    <message>
        <source>Modbus &amp;address:</source>
        <translation>Modbus 地址(&amp;A)：</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>元件：</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>probe::CElementRow</name>
    <message>
        <source>(octal)</source>
        <translation>（八进制）</translation>
    </message>
    <message>
        <source>The register within the module, 0 to 199</source>
        <translation>模块内的寄存器，0～199</translation>
    </message>
    <message>
        <source>X(0~777)</source>
        <translation>X(0~777)</translation>
    </message>
    <message>
        <source>Y(0~777)</source>
        <translation>Y(0~777)</translation>
    </message>
    <message>
        <source>M(0~4095)</source>
        <translation>M(0~4095)</translation>
    </message>
    <message>
        <source>SM(0~511)</source>
        <translation>SM(0~511)</translation>
    </message>
    <message>
        <source>S(0~1535)</source>
        <translation>S(0~1535)</translation>
    </message>
    <message>
        <source>T(0~511)</source>
        <translation>T(0~511)</translation>
    </message>
    <message>
        <source>C(0~511)</source>
        <translation>C(0~511)</translation>
    </message>
    <message>
        <source>D(0~32767)</source>
        <translation>D(0~32767)</translation>
    </message>
    <message>
        <source>SD(0~511)</source>
        <translation>SD(0~511)</translation>
    </message>
    <message>
        <source>Z(0~255)</source>
        <translation>Z(0~255)</translation>
    </message>
    <message>
        <source>C(0~199)</source>
        <translation>C(0~199)</translation>
    </message>
    <message>
        <source>C-DWORD(200~511)</source>
        <translation>C-DWORD(200~511)</translation>
    </message>
    <message>
        <source>Un.b(0.0~7.199)</source>
        <translation>Un.b(0.0~7.199)</translation>
    </message>
</context>
<context>
    <name>probe::CMultiBaseSpin</name>
    <message>
        <source>Next element</source>
        <translation>下一个元件</translation>
    </message>
    <message>
        <source>Previous element</source>
        <translation>上一个元件</translation>
    </message>
</context>
</TS>
