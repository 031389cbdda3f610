# Products of a row by a column (one entry) and of a column by a row (nine by nine).
open MATMUL
> window frmMATMUL shown "Matrix Multiplication"
select ComboROWS 0
select ComboINNER 8
select ComboCOLS 0
click cmdINPUT
show frmMATMUL ClientWidth ClientHeight
> frmMATMUL: ClientWidth=11520 ClientHeight=6930
paste Text1(1) 1\t2\t3\t4\t5\t6\t7\t8\t9
paste Text2(1) 1\n0.5\n0.25\n0.125\n-1\n-2\n-4\n-8\n100
click cmdFIND
show Text3(1) Text
> Text3(1) (textbox): Text="794.25"
show Text3(1) Left Top
> Text3(1) (textbox): Left=240 Top=4785

open MATMUL
> window frmMATMUL shown "Matrix Multiplication"
select ComboROWS 8
select ComboINNER 0
select ComboCOLS 8
click cmdINPUT
show frmMATMUL Left Top Width Height ClientWidth ClientHeight
> frmMATMUL: Left=0 Top=345 Width=15360 Height=10575 ClientWidth=15240 ClientHeight=10170
show picGRID Width Height
> picGRID (picture): Width=15240 Height=8670
show Text3(81) Left Top
> Text3(81) (textbox): Left=16560 Top=8025
paste Text1(1) 1\n2\n3\n4\n5\n6\n7\n8\n9
paste Text2(1) 1\t-1\t0.5\t2\t3\t4\t5\t6\t-0.125
click cmdFIND
focus Text3(1)
press Ctrl+C
> copied "1\t-1\t0.5\t2\t3\t4\t5\t6\t-0.125\n2\t-2\t1\t4\t6\t8\t10\t12\t-0.25\n3\t-3\t1.5\t6\t9\t12\t15\t18\t-0.375\n4\t-4\t2\t8\t12\t16\t20\t24\t-0.5\n5\t-5\t2.5\t10\t15\t20\t25\t30\t-0.625\n6\t-6\t3\t12\t18\t24\t30\t36\t-0.75\n7\t-7\t3.5\t14\t21\t28\t35\t42\t-0.875\n8\t-8\t4\t16\t24\t32\t40\t48\t-1\n9\t-9\t4.5\t18\t27\t36\t45\t54\t-1.125\n"
