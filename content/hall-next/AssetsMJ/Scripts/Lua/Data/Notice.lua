-- The line at the foot of the hall.
return "茶馆已更新，感谢各位雀友的支持！"
